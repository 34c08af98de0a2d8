#!/usr/bin/env bash
# The game menu in the real game under a private Xvfb display: the Wood skin, the person playing
# White against the computer, two moves into the game, F10 pressed and the arrow keys on "Offer a
# draw", and the window taken with the menu open over it. Writes OUTDIR/game-menu.png (the
# README's picture).
#   tools/menu-screenshot.sh [PROGRAM] [OUTDIR]     (defaults: build/bin/quorvane, docs/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/bin/quorvane}
out=${2:-$here/docs}
mkdir -p "$out"
source "$here/tests/e2e/xvfb_session.sh"
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
start_xvfb 640x480

winx=4 winy=2
centre() { # square -> "x y" on the screen
    local f=$(($(printf '%d' "'${1:0:1}") - 96)) r=${1:1:1}
    echo $((winx + 9 + 24 + (f - 1) * 48 + 24)) $((winy + 22 + 24 + (8 - r) * 48 + 24))
}
drag() {
    local x1 y1 x2 y2 i
    read -r x1 y1 < <(centre "$1")
    read -r x2 y2 < <(centre "$2")
    xdotool mousemove "$x1" "$y1"; sleep 0.1
    xdotool mousedown 1; sleep 0.05
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((x1 + (x2 - x1) * i / 6)) $((y1 + (y2 - y1) * i / 6)); sleep 0.05
    done
    xdotool mouseup 1
    sleep 2
}

printf '[Config]\nPretas=1\nBrancas=0\nNivel=1\nBrancaEncima=1\nSkin=0\nCoordenadas=0\nLinhas=1\nSom=0\nMusica=0\n' \
    >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
"$program" >/dev/null 2>&1 &
app=$!
until xdotool search --onlyvisible --name '^Chess' >/dev/null 2>&1; do sleep 0.1; done
sleep 0.5
window=$(xdotool search --onlyvisible --name '^Chess' | head -n1)
xdotool mousemove $((winx + 304)) $((winy + 193)) click 1 # Play
sleep 0.5
drag e2 e4
drag d2 d4
xdotool mousemove $((winx + 300)) $((winy + 12))
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key F10
sleep 0.8
xdotool key Down Down
sleep 0.5
import -window root -crop "633x457+$winx+$winy" +repage "$out/game-menu.png"
kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "written: $out/game-menu.png"
