#!/usr/bin/env bash
# Screenshots of the real game under a private Xvfb display: a few moves into a game against
# the computer, coordinates and grid lines on, once in each skin. Writes OUTDIR/skin-<name>.png,
# and the Wood one also as docs/screenshot.png (the README's picture). Then the board hints in
# two skins (OUTDIR/hints-<name>.png: the last move, the king in check, a dragged pawn's
# target), a long game's move list (OUTDIR/move-list.png) and the same in standard notation,
# stepped back by a click on a line (OUTDIR/move-list-standard.png), the players panel under a dark desktop
# theme (OUTDIR/dark-theme.png: Adwaita-dark through Qt's GTK platform theme), the game at a
# scale factor of 2 (OUTDIR/scale-2.png, twice as many pixels) and the open dialog with its
# preview at that scale (OUTDIR/open-dialog-scale-2.png). And a game played with the keys
# (OUTDIR/keyboard-cursor.png: a knight picked up, the cursor's frame on its target).
#   tools/screenshots.sh [PROGRAM] [OUTDIR]     (defaults: build/bin/quorvane, docs/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/bin/quorvane}
out=${2:-$here/docs}
mkdir -p "$out"
source "$here/tests/e2e/xvfb_session.sh"
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
start_xvfb 640x480

# The window's place and the device pixels per pixel; the screen is 640 x 480 pixels either way
# (at a scale factor of 2 a display of 1280 x 960 device pixels).
winx=4 winy=2 scale=1
use_scale() { # 1 or 2
    scale=$1
    export QT_SCALE_FACTOR=$1
}
centre() { # square -> "x y" on the screen, in device pixels
    local f=$(($(printf '%d' "'${1:0:1}") - 96)) r=${1:1:1}
    echo $(((winx + 9 + 24 + (f - 1) * 48 + 24) * scale)) $(((winy + 22 + 24 + (8 - r) * 48 + 24) * scale))
}
at() { # x y in window pixels -> device pixels on the screen
    echo $(((winx + $1) * scale)) $(((winy + $2) * scale))
}
# Presses on one square and moves to another, the button held; "drag" then releases there.
hold() {
    local x1 y1 x2 y2 i
    read -r x1 y1 < <(centre "$1")
    read -r x2 y2 < <(centre "$2")
    xdotool mousemove "$x1" "$y1"; sleep 0.1
    xdotool mousedown 1; sleep 0.05
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((x1 + (x2 - x1) * i / 6)) $((y1 + (y2 - y1) * i / 6)); sleep 0.05
    done
}
drag() {
    hold "$1" "$2"
    xdotool mouseup 1
    sleep 1.5
}
settings() { # skin players(black white) hints
    printf '[Config]\nPretas=%d\nBrancas=0\nNivel=3\nBrancaEncima=1\nSkin=%d\nCoordenadas=1\nLinhas=1\nSom=0\nMusica=0\nDicas=%d\n' \
        "$2" "$1" "$3" >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
}
start_game() {
    "$program" >/dev/null 2>&1 &
    app=$!
    until xdotool search --onlyvisible --name '^Chess' >/dev/null 2>&1; do sleep 0.1; done
    sleep 0.5
    xdotool mousemove $(at 304 193) click 1 # Play
    sleep 0.5
}
shoot() { # file
    xdotool mousemove $(at 300 12)
    sleep 0.5
    grab "$1"
}
grab() { # file
    import -window root -crop "$((633 * scale))x$((457 * scale))+$((winx * scale))+$((winy * scale))" +repage "$1"
}
end_game() {
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}
use_scale 1

skin=1
for name in red blue stone wood; do
    settings "$skin" 1 0
    start_game
    drag e2 e4
    drag g1 f3
    drag f1 c4
    shoot "$out/skin-$name.png"
    end_game
    skin=$((skin + 1))
done
cp "$out/skin-wood.png" "$out/screenshot.png"

# The hints, two people at the board: Black's queen gives check, White's g-pawn is held over g4
# (its one target, g3, marked).
for skin in 1 4; do
    name=$([[ $skin == 1 ]] && echo red || echo wood)
    settings "$skin" 0 1
    start_game
    drag e2 e4
    drag e7 e5
    drag f2 f3
    drag d8 h4
    hold g2 g4
    sleep 0.5
    grab "$out/hints-$name.png"
    xdotool mouseup 1
    end_game
done

# A long game pasted as PGN (Ctrl+V): the move list with its scroll bar, every line whole.
opera='1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 c6
9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+ Nxd7
16. Qb8+ Nxb8 17. Rd8# 1-0'
settings 4 0 0
start_game
printf '%s\n' "$opera" | xclip -selection clipboard 2>/dev/null
sleep 0.3
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Chess' | head -n1)"
sleep 0.2
xdotool key ctrl+v
sleep 1
shoot "$out/move-list.png"
end_game

# The same game in standard notation, stepped back by a click on a line of the list: the board
# shows that position and the line is marked.
settings 4 0 0
printf 'NotacaoPadrao=1\n' >>"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
start_game
printf '%s\n' "$opera" | xclip -selection clipboard 2>/dev/null
sleep 0.3
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Chess' | head -n1)"
sleep 0.2
xdotool key ctrl+v
sleep 1
xdotool mousemove $(at 480 $((100 + 13 * 4))) click 1 # a line of the list
sleep 0.5
shoot "$out/move-list-standard.png"
end_game

# The players panel as the game starts under GNOME's dark theme: the game keeps its own look.
settings 1 1 0
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CURRENT_DESKTOP=GNOME "$program" >/dev/null 2>&1 &
app=$!
until xdotool search --onlyvisible --name '^Chess' >/dev/null 2>&1; do sleep 0.1; done
shoot "$out/dark-theme.png"
end_game

# The keys, Wood skin, two people: e4 and e5 typed, then White's knight picked up with Space and
# the cursor walked on to f3 (the hints mark the knight's targets).
settings 4 0 1
start_game
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Chess' | head -n1)"
sleep 0.2
xdotool type --delay 60 e4; xdotool key Return; sleep 1
xdotool type --delay 60 e5; xdotool key Return; sleep 1
for k in Right Right Down space Up Up Left; do xdotool key "$k"; sleep 0.15; done
shoot "$out/keyboard-cursor.png"
end_game

# Twice as many device pixels: the same game as the Wood skin's picture.
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
: >"$work/displayfd"
start_xvfb 1280x960
use_scale 2
settings 4 1 0
start_game
drag e2 e4
drag g1 f3
drag f1 c4
shoot "$out/scale-2.png"
# The open dialog with a saved game chosen, its preview board showing it.
printf '[Save]\nGame0=Italian game\n[Game]\nItalian game=%s\n' \
    'r bqkbnrpppp ppp  n         p     B P        N  PPPP PPPRNBQK  R' \
    >"$XDG_CONFIG_HOME/Quorvane/quorvane.sav"
xdotool mousemove $(at 552 295) click 1 # load a saved game
sleep 1
# The dialog is centred on the screen: 440 x 312 pixels.
xdotool mousemove $(((320 - 220 + 60) * scale)) $(((240 - 156 + 24) * scale)) click 1
sleep 0.5
import -window root -crop "$((440 * scale))x$((312 * scale))+$(((320 - 220) * scale))+$(((240 - 156) * scale))" \
    +repage "$out/open-dialog-scale-2.png"
xdotool key Escape
end_game
echo "screenshots written to $out"
