# What the install test and the package test check alike in an installed game. Sourced after
# xvfb_session.sh and game_mouse.sh; $work is the test's own folder.

fail() { echo "FAILED: $*"; [[ -f $work/app.log ]] && cat "$work/app.log"; exit 1; }

# check_installed_files PREFIX: the programs and the files they ship in their folder, the
# desktop entry, the icons, the AppStream data, the manual pages, the copyright and changelog.
check_installed_files() {
    local prefix=$1 f
    for f in lib/quorvane/quorvane lib/quorvane/quorvane-engine \
        lib/quorvane/PjdSom1.wav lib/quorvane/Passport.mid lib/quorvane/Passport.wav \
        lib/quorvane/boardA1.dat \
        lib/quorvane/boardC2.dat lib/quorvane/chess.hlp lib/quorvane/quorvane_sound_output.so \
        share/applications/org.quorvane.Quorvane.desktop \
        share/metainfo/org.quorvane.Quorvane.metainfo.xml \
        share/icons/hicolor/16x16/apps/org.quorvane.Quorvane.png \
        share/icons/hicolor/32x32/apps/org.quorvane.Quorvane.png \
        share/icons/hicolor/256x256/apps/org.quorvane.Quorvane.png \
        share/man/man6/quorvane.6.gz share/man/man6/quorvane-engine.6.gz \
        share/doc/quorvane/copyright share/doc/quorvane/changelog.gz; do
        [[ -f $prefix/$f ]] || fail "not installed: $f"
    done
}

# validate_desktop_files PREFIX: the desktop entry and the AppStream data pass their validators.
validate_desktop_files() {
    local prefix=$1
    desktop-file-validate "$prefix/share/applications/org.quorvane.Quorvane.desktop" \
        || fail "desktop-file-validate"
    appstreamcli validate --no-net "$prefix/share/metainfo/org.quorvane.Quorvane.metainfo.xml" \
        >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
}

# engine_answers ENGINE: the engine, through the given link, answers the UCI handshake.
engine_answers() {
    local answer
    answer=$(printf 'uci\nquit\n' | "$1")
    grep -q '^uciok' <<<"$answer" || fail "the installed engine did not answer uci"
}

# game_sounds_from_its_folder GAME PREFIX: the game, started through the given link under Xvfb,
# comes up with the Wood skin, whose square pictures it loads from its own folder (a missing one
# would stop at a message box instead), and its first move's sound opens the sound output
# module from that folder.
game_sounds_from_its_folder() {
    start_xvfb 640x480
    first_sound_opens_module "$1" "$2/lib/quorvane/quorvane_sound_output.so"
}
