#!/usr/bin/env bash
# Builds the Debian package from the build, checks it with lintian (no errors, no warnings),
# unpacks it into a temporary root (nothing is installed on the system), checks its control
# fields and the places of its files, and starts the unpacked engine and game.
#   package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/game_mouse.sh"
source "$(dirname "$0")/installed_game.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/quorvane_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { ls "$work/out"; fail "no package $(basename "$deb")"; }

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian reports errors or warnings"; }
cat "$work/lintian.log"
# Nothing to run at install or removal: the one shared object is the game's own module.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'pre|post' || true)
[[ -z $scripts ]] || fail "maintainer scripts in the package: $scripts"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    [[ $(field "$1") == "$2" ]] || fail "$1 is '$(field "$1")', expected '$2'"
}
expect_field Package quorvane
expect_field Version "$version"
expect_field Section games
expect_field Priority optional
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Homepage https://quorvane.example.org/
# An engine to play against, chosen in the game menu.
expect_field Suggests stockfish
[[ $(field Maintainer) =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
description=$(field Description)
[[ $(head -n1 <<<"$description") == "chess game against the computer or a friend" ]] \
    || fail "short description: $(head -n1 <<<"$description")"
(($(wc -l <<<"$description") > 3)) || fail "no long description"
depends=$(field Depends)
for needed in 'libqt6widgets6 (>=' 'libpulse0 (>=' 'libfluidsynth3 (>=' 'libcups2' \
    'libc6 (>=' 'timgm6mb-soundfont | sf2-soundfont-gm' 'fonts-dejavu-core' 'fonts-freefont-ttf'; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

# The files in their places.
root=$work/root
dpkg-deb -x "$deb" "$root"
check_installed_files "$root/usr"
for program in quorvane quorvane-engine; do
    [[ $(readlink "$root/usr/games/$program") == ../lib/quorvane/$program ]] \
        || fail "usr/games/$program is not a link to ../lib/quorvane/$program"
done
stray=$(cd "$root" && find . -mindepth 2 -maxdepth 2 ! -path './usr/*')
[[ -z $stray ]] || fail "outside /usr: $stray"

# One version everywhere.
for program in quorvane quorvane-engine; do
    [[ $("$root/usr/games/$program" --version) == "$program $version" ]] \
        || fail "$program --version: $("$root/usr/games/$program" --version)"
    zcat "$root/usr/share/man/man6/$program.6.gz" | grep -q "^\.TH .*\"Quorvane $version\"" \
        || fail "the manual page of $program is not of version $version"
done
grep -qx "X-Quorvane-Version=$version" "$root/usr/share/applications/org.quorvane.Quorvane.desktop" \
    || fail "the desktop entry is not of version $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml" \
    || fail "the AppStream data has no release $version"
zcat "$root/usr/share/doc/quorvane/changelog.gz" | head -n1 | grep -q "^quorvane ($version)" \
    || fail "the changelog's latest entry is not $version"
validate_desktop_files "$root/usr"

# The unpacked engine and game, through their links in usr/games.
engine_answers "$root/usr/games/quorvane-engine"
game_sounds_from_its_folder "$root/usr/games/quorvane" "$root/usr"
echo "package_test: passed"
