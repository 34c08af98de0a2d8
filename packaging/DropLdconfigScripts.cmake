# Run by cpack once the Debian package is built (CPACK_POST_BUILD_SCRIPTS). CPack gives a package
# with a shared object under /usr/lib a postinst and a postrm that run ldconfig, and has no switch
# to leave them out. The game's one shared object is its sound output module, which it opens by
# its full path from its own folder: the linker's cache never needs it. The package is rebuilt
# without the two scripts when they do nothing else (its files and their checksums unchanged).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-deb cannot unpack ${package}")
    endif()
    set(dropped FALSE)
    foreach(script postinst postrm)
        set(path ${tree}/DEBIAN/${script})
        if(NOT EXISTS ${path})
            continue()
        endif()
        file(READ ${path} text)
        # What CPack writes: a shell script whose only command is ldconfig, on configure or remove.
        string(REGEX REPLACE "#![^\n]*\n|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|ldconfig|fi"
            "" rest "${text}")
        string(STRIP "${rest}" rest)
        if(rest STREQUAL "" AND text MATCHES "ldconfig")
            file(REMOVE ${path})
            set(dropped TRUE)
        endif()
    endforeach()
    if(dropped)
        execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
            OUTPUT_QUIET RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "dpkg-deb cannot build ${package} again")
        endif()
        message(STATUS "Left out the ldconfig scripts of ${package}")
    endif()
    file(REMOVE_RECURSE ${tree})
endforeach()
