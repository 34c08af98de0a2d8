#!/usr/bin/env bash
# The promotion chooser in the real game under a private Xvfb display: "Choose the promotion
# piece" on, two people at the board, a position pasted, White's pawn dragged to b8, and the whole
# window taken while the chooser stands over the square. Writes OUTDIR/promotion-chooser.png in the
# Blue skin (the README's picture); with --all-skins, one picture per skin instead,
# OUTDIR/promotion-chooser-<skin>.png.
#   tools/promotion-screenshot.sh [PROGRAM] [OUTDIR] [--all-skins]   (defaults: build/bin/quorvane, docs/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/bin/quorvane}
out=${2:-$here/docs}
all=${3:-}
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
    sleep 0.2
}
chooser_up() {
    local tree
    tree=$(xwininfo -root -tree 2>/dev/null) || return 1
    grep -q ' 52x196+' <<<"$tree"
}

shoot() { # skin (1 Red, 2 Blue, 3 Stone, 4 Wood) file
    printf '[Config]\nPretas=0\nBrancas=0\nSkin=%d\nCoordenadas=1\nLinhas=1\nSom=0\nMusica=0\nPromocao=1\n' \
        "$1" >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
    "$program" >/dev/null 2>&1 &
    app=$!
    until xdotool search --onlyvisible --name '^Chess' >/dev/null 2>&1; do sleep 0.1; done
    sleep 0.5
    xdotool mousemove $((winx + 304)) $((winy + 193)) click 1 # Play
    sleep 0.5
    # An endgame: White's b-pawn is one step from promoting.
    printf '%s' '6k1/1P3pp1/2r4p/8/4p3/4P1P1/5PKP/3R4 w - - 0 36' | xclip -selection clipboard
    sleep 0.3
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Chess' | head -n1)"
    sleep 0.2
    xdotool key ctrl+v
    sleep 0.5
    drag b7 b8
    local i
    for i in $(seq 50); do chooser_up && break; sleep 0.1; done
    chooser_up || { echo "the chooser did not come up"; exit 1; }
    xdotool mousemove $((winx + 300)) $((winy + 12))
    sleep 0.5
    import -window root -crop "633x457+${winx}+${winy}" +repage "$2"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}

if [[ $all == --all-skins ]]; then
    skin=1
    for name in red blue stone wood; do
        shoot "$skin" "$out/promotion-chooser-$name.png"
        skin=$((skin + 1))
    done
else
    shoot 2 "$out/promotion-chooser.png"
fi
echo "promotion chooser pictures written to $out"
