#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# data, and starts the installed game and engine: the game must find its shipped files through
# its real folder behind the link in bin/ (a prefix other than /usr keeps the links there).
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/game_mouse.sh"
prefix=$work/prefix
fail() { echo "FAILED: $*"; [[ -f $work/app.log ]] && cat "$work/app.log"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

for f in bin/quorvane bin/quorvane-engine lib/quorvane/quorvane lib/quorvane/quorvane-engine \
    lib/quorvane/PjdSom1.wav lib/quorvane/Passport.mid lib/quorvane/boardA1.dat \
    lib/quorvane/chess.hlp lib/quorvane/quorvane_sound_output.so \
    share/applications/org.quorvane.Quorvane.desktop \
    share/metainfo/org.quorvane.Quorvane.metainfo.xml \
    share/icons/hicolor/32x32/apps/org.quorvane.Quorvane.png \
    share/icons/hicolor/256x256/apps/org.quorvane.Quorvane.png \
    share/man/man6/quorvane.6.gz share/man/man6/quorvane-engine.6.gz \
    share/doc/quorvane/copyright share/doc/quorvane/changelog.gz; do
    [[ -e $prefix/$f ]] || fail "not installed: $f"
done
[[ -L $prefix/bin/quorvane ]] || fail "bin/quorvane is not a link"
[[ ! -e $prefix/games ]] || fail "games/ is only for the prefix /usr"

desktop-file-validate "$prefix/share/applications/org.quorvane.Quorvane.desktop" \
    || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.quorvane.Quorvane.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "appstreamcli validate"; }

# The engine through its link.
answer=$(printf 'uci\nquit\n' | "$prefix/bin/quorvane-engine")
grep -q '^uciok' <<<"$answer" || fail "the installed engine did not answer uci"

# The game through its link, under Xvfb: its window comes up with the Wood skin, whose square
# pictures it loads from its own folder (a missing one would stop at a message box instead).
start_xvfb 640x480
# The first move's sound opens the sound output module from the program's own folder.
first_sound_opens_module "$prefix/bin/quorvane" "$prefix/lib/quorvane/quorvane_sound_output.so"

# Without the module the game goes on in silence and says why once.
rm "$prefix/lib/quorvane/quorvane_sound_output.so"
launch_game "$prefix/bin/quorvane"
click 304 193
drag e2 e4
drag e7 e5
kill -0 "$app" 2>/dev/null || fail "the game without its sound output module ended"
(($(grep -c "^quorvane: no sounds: .*quorvane_sound_output.so" "$work/app.log") == 1)) \
    || { cat "$work/app.log"; fail "no single line about the missing sound output module"; }
kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "install_test: passed"
