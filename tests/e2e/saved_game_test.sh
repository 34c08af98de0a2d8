#!/usr/bin/env bash
# Saves a three-move game into a slot of the real game and opens it again whole, under a private
# Xvfb with a window manager (openbox): two people play 1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 with the
# mouse; Ctrl+S saves it into the first slot; Restart clears the board; with "Open the whole saved
# game" on in the settings, Ctrl+O opens it with its record (side to move, Move back, the move
# list's lines); a click on the list's first line, Home and End go through it.
#   saved_game_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v openbox >/dev/null || { echo "saved_game_test: openbox is not installed"; exit 77; }
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
deadline=$((SECONDS + 60))

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "${TMPDIR:-/tmp}/quorvane-saved-game-failure.png" 2>/dev/null \
            && echo "screen saved as ${TMPDIR:-/tmp}/quorvane-saved-game-failure.png"
    fi
    exit 1
}
step() { echo "-- $*"; ((SECONDS < deadline)) || fail "out of time at: $*"; }

key() { xdotool key "$@"; sleep 0.2; }
window_up() { # WIDTHxHEIGHT: a window of that size is mapped
    local tree
    tree=$(xwininfo -root -tree 2>/dev/null) || return 1
    grep -qF " $1+" <<<"$tree"
}
window_down() { ! window_up "$1"; }
query_up() { xdotool search --onlyvisible --name '^Salvar' >/dev/null 2>&1; }
program_ended() { ! kill -0 "$app" 2>/dev/null; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
# The position on the board, as Ctrl+Shift+C copies it.
fen_is() { # FEN
    xdotool key ctrl+shift+c
    sleep 0.1
    [[ $(clipboard) == "$1" ]]
}
expect_fen() { # FEN WHAT
    wait_for 5 "$2 (the board shows $(clipboard))" fen_is "$1"
}

start_fen='rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1'
after_e4='rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1'
after_bb5='r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3'
after_a6='r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4'

# ---- The settings: two people, the whole saved game opened ----------------------------------------
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nMusica=0\nJogoInteiro=1\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
saved=$XDG_CONFIG_HOME/Quorvane/quorvane.sav

# ---- The display, its window manager, the game --------------------------------------------------
step "display, window manager, the game"
start_xvfb 640x480
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pid=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 "the window manager" wm_up
launch_game "$program"
eval "$(xdotool getwindowgeometry --shell "$window")"
winx=$X winy=$Y
xdotool windowfocus --sync "$window"
sleep 0.3
key Return # Play, two people

# ---- 1. Three moves with the mouse ----------------------------------------------------------------
step "three moves"
for move in e2e4 e7e5 g1f3 b8c6 f1b5 a7a6; do
    drag "${move:0:2}" "${move:2:2}"
done
expect_fen "$after_a6" "the position after 3. Bb5 a6"

# ---- 2. Save it into the first slot ---------------------------------------------------------------
step "save"
key ctrl+s
wait_for 10 "the save dialog" window_up 217x297
sleep 0.3
key Down Return
wait_for 10 "the title query" query_up
sleep 0.3
key ctrl+a
xdotool type --delay 30 "Three moves"
key Return
wait_for 10 "the save dialog to close" window_down 217x297
wait_for 5 "slot 0 in the saved-games file" grep -qx 'Game0=Three moves' "$saved"
# The game's section comes after the two sections of positions, the game on one line.
sections=$(grep -n '^\[' "$saved" | cut -d: -f2 | tr '\n' ' ')
[[ $sections == '[save] [Game] [Pgn] ' ]] || fail "the sections of the saved-games file: $sections"
grep -q '^Three moves=' "$saved" || fail "no position under the title: $(cat "$saved")"
grep -q '^Game0=6 \[Event ' "$saved" || fail "no game kept with slot 0: $(cat "$saved")"
grep -q '1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 \*' "$saved" || fail "the game's moves: $(cat "$saved")"

# ---- 3. Restart, then open it whole ---------------------------------------------------------------
step "restart and open"
key ctrl+r
expect_fen "$start_fen" "the start position after Restart"
key ctrl+o
wait_for 10 "the open dialog" window_up 440x312
sleep 0.3
key Down Return
wait_for 10 "the open dialog to close" window_down 440x312
expect_fen "$after_a6" "the saved game's last position, White to move"
key ctrl+c
grep -q '1\. e4 e5 2\. Nf3 Nc6 3\. Bb5 a6' <<<"$(clipboard)" \
    || fail "the opened game copied: $(clipboard)"
key alt+Left
expect_fen "$after_bb5" "Move back through the opened game"

# ---- 4. The move list: a click on its first line, Home, End ----------------------------------------
step "the move list"
# The list's first line, 13 pixels high, from the list's top at (448, 93) in the window.
click 480 100
expect_fen "$after_e4" "the position of the list's first line"
key Home
expect_fen "$start_fen" "Home in the list"
key End
expect_fen "$after_a6" "End in the list"

# ---- 5. Ctrl+Q, the about box, Escape -------------------------------------------------------------
step "quit"
key ctrl+q
wait_for 10 "the about box" window_up 257x225
sleep 0.3
key Escape
wait_for 10 "the program's end" program_ended
code=0
wait "$app" || code=$?
app=
((code == 0)) || fail "the program ended with status $code"
grep -qx 'JogoInteiro=1' "$XDG_CONFIG_HOME/Quorvane/Quorvane.ini" || fail "the option was not kept"
echo "saved_game_test: passed"
