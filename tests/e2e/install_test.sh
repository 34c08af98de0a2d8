#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# data, and starts the installed game and engine: the game must find its shipped files through
# its real folder behind the link in bin/ (a prefix other than /usr keeps the links there).
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/game_mouse.sh"
source "$(dirname "$0")/installed_game.sh"
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

check_installed_files "$prefix"
for f in bin/quorvane bin/quorvane-engine; do
    [[ -L $prefix/$f ]] || fail "$f is not a link"
done
[[ ! -e $prefix/games ]] || fail "games/ is only for the prefix /usr"

validate_desktop_files "$prefix"
# The engine and the game through their links.
engine_answers "$prefix/bin/quorvane-engine"
game_sounds_from_its_folder "$prefix/bin/quorvane" "$prefix"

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
