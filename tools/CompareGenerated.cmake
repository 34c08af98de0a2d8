# Runs a generator into a folder of the build tree and compares what it writes with the committed
# files; then checks that it fails when it cannot write.
#   cmake -DGENERATOR=program -DARGUMENTS=a|b -DOUTPUTS=a|b -DFOLDERS=a|b -DCOMMITTED=resources
#         -DWORK=folder -P CompareGenerated.cmake
# ARGUMENTS, OUTPUTS and FOLDERS are paths relative to the output root, joined by "|". An output
# that is a committed folder must hold exactly the files the generator writes there.
foreach(list ARGUMENTS OUTPUTS FOLDERS)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()

# Runs the generator with its arguments under the given root; returns its exit status.
function(run_generator root result)
    list(TRANSFORM ARGUMENTS PREPEND ${root}/ OUTPUT_VARIABLE arguments)
    execute_process(COMMAND ${GENERATOR} ${arguments} RESULT_VARIABLE status
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${result} ${status} PARENT_SCOPE)
    set(generator_output "${output}" PARENT_SCOPE)
endfunction()

# Step: generate afresh.
set(made ${WORK}/made)
file(REMOVE_RECURSE ${WORK})
foreach(folder IN LISTS FOLDERS)
    file(MAKE_DIRECTORY ${made}/${folder})
endforeach()
run_generator(${made} status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed (${status}):\n${generator_output}")
endif()

# Step: compare every output, and every file of an output folder, both ways.
set(files)
foreach(output IN LISTS OUTPUTS)
    if(IS_DIRECTORY ${COMMITTED}/${output})
        file(GLOB_RECURSE committed_files LIST_DIRECTORIES false RELATIVE ${COMMITTED}
            ${COMMITTED}/${output}/*)
        file(GLOB_RECURSE made_files LIST_DIRECTORIES false RELATIVE ${made} ${made}/${output}/*)
        list(APPEND files ${committed_files} ${made_files})
    else()
        list(APPEND files ${output})
    endif()
endforeach()
list(REMOVE_DUPLICATES files)
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "no outputs to compare")
endif()
set(faults)
foreach(file IN LISTS files)
    if(NOT EXISTS ${COMMITTED}/${file})
        list(APPEND faults "${file}: written by the generator, not committed")
    elseif(NOT EXISTS ${made}/${file})
        list(APPEND faults "${file}: committed, not written by the generator")
    else()
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${made}/${file}
            ${COMMITTED}/${file} RESULT_VARIABLE differs)
        if(NOT differs EQUAL 0)
            list(APPEND faults "${file}: differs from what the generator writes")
        endif()
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "Generated files that disagree with the committed ones:\n  ${faults}\n"
        "(the generated ones are in ${made})")
endif()
message(STATUS "${count} files as committed")

# Step: a generator that cannot write its outputs says so by its exit status, so that a failed
# "resources" build cannot pass for a good one. Its outputs here lie under a plain file.
set(blocked ${WORK}/blocked)
file(TOUCH ${blocked})
run_generator(${blocked}/out status)
if(status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} succeeded though it could not write its outputs")
endif()
