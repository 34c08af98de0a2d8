#!/usr/bin/env bash
# An under-promotion in the real game under a private Xvfb display, with "Choose the promotion
# piece" on in the settings file: two people at the board, a position pasted with a white pawn on
# e7, the pawn dragged to e8 opens the chooser over e8 (a pop-up of one square by four), N makes
# it a knight; the copied position and game show the knight. Then a black pawn's promotion by a
# click on the rook; Escape on a third one and a click outside on a fourth give a queen. With --window-manager the same runs
# under openbox, which places and focuses the windows itself.
#   promotion_test.sh PROGRAM [--window-manager]
set -euo pipefail
program=$1
manager=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
if [[ $manager == --window-manager ]] && ! command -v openbox >/dev/null; then
    echo "promotion_test: openbox is not installed"
    exit 77
fi
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
deadline=$((SECONDS + 60))

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "${TMPDIR:-/tmp}/quorvane-promotion-failure.png" 2>/dev/null \
            && echo "screen saved as ${TMPDIR:-/tmp}/quorvane-promotion-failure.png"
    fi
    exit 1
}
step() { echo "-- $*"; ((SECONDS < deadline)) || fail "out of time at: $*"; }
key() { xdotool key "$@"; sleep 0.2; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
focus_game() { xdotool windowfocus --sync "$window"; sleep 0.2; }
paste() { # text
    printf '%s' "$1" | xclip -selection clipboard
    sleep 0.3
    focus_game
    key ctrl+v
}
copied_position() { key ctrl+shift+c; clipboard; }
# The chooser: a top-level window of one square (48) by four, with its frame of 2 pixels.
chooser_up() {
    local tree
    tree=$(xwininfo -root -tree 2>/dev/null) || return 1
    grep -q ' 52x196+' <<<"$tree"
}
chooser_gone() { ! chooser_up; }
# Where the chooser stands on the screen: its top-left corner to found_x, found_y.
chooser_at() {
    local tree line
    tree=$(xwininfo -root -tree 2>/dev/null)
    line=$(grep -o ' 52x196+[0-9]*+[0-9]*' <<<"$tree" | head -n1)
    found_x=$(cut -d+ -f2 <<<"$line")
    found_y=$(cut -d+ -f3 <<<"$line")
}
position_is() { [[ $(copied_position) == "$1" ]]; }

step "the game, two people, the option on"
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nSom=0\nMusica=0\nPromocao=1\n' \
    >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
start_xvfb 640x480
if [[ $manager == --window-manager ]]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pid=$!
    wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for 10 "the window manager" wm_up
fi
launch_game "$program"
eval "$(xdotool getwindowgeometry --shell "$window")"
winx=$X winy=$Y
click 304 193 # Play
paste 'k7/4P3/8/8/8/8/p7/4K3 w - - 0 1'
position_is 'k7/4P3/8/8/8/8/p7/4K3 w - - 0 1' || fail "the pasted position: $(clipboard)"

step "White's pawn to e8, N"
drag e7 e8
wait_for 5 "the chooser" chooser_up
# Over e8 (the top row: the column goes down from there), the queen's cell on the square.
chooser_at
read -r ex ey < <(centre e8)
((found_x + 2 == winx + ex - 24 && found_y + 2 == winy + ey - 24)) \
    || fail "the chooser at $found_x,$found_y, e8's corner at $((winx + ex - 24)),$((winy + ey - 24))"
key n
wait_for 5 "the chooser to close" chooser_gone
position_is 'k3N3/8/8/8/8/8/p7/4K3 b - - 0 1' || fail "the position after e8=N: $(clipboard)"
key ctrl+c
grep -qF '1. e8=N ' <<<"$(clipboard)" || fail "the copied game: $(clipboard)"

step "Black's pawn to a1, a click on the rook"
drag a2 a1
wait_for 5 "the chooser" chooser_up
chooser_at
# Over a1 at the foot of the board the column goes up: the rook is the second cell from below.
xdotool mousemove $((found_x + 26)) $((found_y + 2 + 2 * 48 + 24))
sleep 0.1
xdotool click 1
wait_for 5 "the chooser to close" chooser_gone
position_is 'k3N3/8/8/8/8/8/8/r3K3 w - - 0 2' || fail "the position after a1=R: $(clipboard)"

step "Escape gives a queen"
paste '4k3/1P6/8/8/8/8/8/4K3 w - - 0 1'
drag b7 b8
wait_for 5 "the chooser" chooser_up
key Escape
wait_for 5 "the chooser to close" chooser_gone
position_is '1Q2k3/8/8/8/8/8/8/4K3 b - - 0 1' || fail "the position after b8 and Escape: $(clipboard)"

step "a click outside gives a queen, and goes no further"
paste '4k3/2P5/8/8/8/8/8/4K3 w - - 0 1'
drag c7 c8
wait_for 5 "the chooser" chooser_up
read -r hx hy < <(centre e1)
click "$hx" "$hy" # outside the chooser, on the white king
wait_for 5 "the chooser to close" chooser_gone
position_is '2Q1k3/8/8/8/8/8/8/4K3 b - - 0 1' || fail "the position after c8 and a click: $(clipboard)"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "promotion_test: passed"
