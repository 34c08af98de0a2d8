#!/usr/bin/env bash
# Drives the real game from the keyboard only, under a private Xvfb with a window manager
# (openbox), the keys typed through XTEST: Return plays from the players panel; Tab reaches the
# Options button, Space opens the options panel and Escape closes it; Ctrl+S, Down and Return
# save into the first slot under a typed title; Ctrl+O, Down and Return open it; Ctrl+Q and Escape
# end the program.
#   keyboard_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v openbox >/dev/null || { echo "keyboard_test: openbox is not installed"; exit 77; }
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
deadline=$((SECONDS + 60))

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "${TMPDIR:-/tmp}/quorvane-keys-failure.png" 2>/dev/null \
            && echo "screen saved as ${TMPDIR:-/tmp}/quorvane-keys-failure.png"
    fi
    exit 1
}
step() { echo "-- $*"; ((SECONDS < deadline)) || fail "out of time at: $*"; }

key() { xdotool key "$@"; sleep 0.2; }
# A part of the main window (x y w h in window coordinates) into a file.
shot() { import -window root -crop "$4x$5+$((winx + $2))+$((winy + $3))" +repage "$1"; }
# How many pixels of two pictures differ by more than 10 %.
differing() { compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true; }
region_changed() { # file x y w h: the part no longer looks as in the file (a few pixels at least)
    shot "$work/now.png" "${@:2}"
    local n
    n=$(differing "$1" "$work/now.png")
    [[ $n =~ ^[0-9]+$ ]] && ((n > 200))
}
region_back() { # file x y w h: the part looks as in the file again, but for a focus mark
    shot "$work/now.png" "${@:2}"
    local n
    n=$(differing "$1" "$work/now.png")
    [[ $n =~ ^[0-9]+$ ]] && ((n <= 625))
}
window_up() { # WIDTHxHEIGHT: a window of that size is mapped
    local tree
    tree=$(xwininfo -root -tree 2>/dev/null) || return 1
    grep -qF " $1+" <<<"$tree"
}
window_down() { ! window_up "$1"; }
query_up() { xdotool search --onlyvisible --name '^Salvar' >/dev/null 2>&1; }
program_ended() { ! kill -0 "$app" 2>/dev/null; }

# Places of the main window's parts (window coordinates).
players=(64 125 321 217)  # the players panel, over the board
side=(434 45 177 289)     # the side panel and the options panel over it
status=(440 365 153 17)   # the status line

# ---- The display and its window manager ---------------------------------------------------------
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

# ---- 1. The players panel: Return plays -----------------------------------------------------
step "Return plays"
shot "$work/players.png" "${players[@]}"
shot "$work/status.png" "${status[@]}"
shot "$work/side.png" "${side[@]}"
key Return
wait_for 5 "the players panel to go" region_changed "$work/players.png" "${players[@]}"
wait_for 5 "the status line of a game" region_changed "$work/status.png" "${status[@]}"
wait_for 5 "the side panel to wake up" region_changed "$work/side.png" "${side[@]}"
shot "$work/side-playing.png" "${side[@]}"

# ---- 2. Tab to Options, Space opens the panel, Escape closes it ---------------------------------
step "options panel: Tab, Space, Escape"
key Tab Tab Tab Tab space
wait_for 5 "the options panel" region_changed "$work/side-playing.png" "${side[@]}"
key Escape
wait_for 5 "the options panel to close" region_back "$work/side-playing.png" "${side[@]}"

# ---- 3. Save into the first slot: Ctrl+S, Down, Return, a title ---------------------------------
step "save dialog"
key ctrl+s
wait_for 10 "the save dialog" window_up 217x297
sleep 0.3
key Down Return
wait_for 10 "the title query" query_up
sleep 0.3
key ctrl+a
xdotool type --delay 30 "Keys game"
key Return
wait_for 10 "the save dialog to close" window_down 217x297
saved=$XDG_CONFIG_HOME/Quorvane/quorvane.sav
wait_for 5 "slot 0 in the saved-games file" grep -qx 'Game0=Keys game' "$saved"

# ---- 4. Open it: Ctrl+O, Down, Return ----------------------------------------------------------
step "open dialog"
key ctrl+o
wait_for 10 "the open dialog" window_up 440x312
sleep 0.3
# Return with nothing chosen leaves the dialog up; Down chooses the game and Return opens it.
key Return
sleep 0.3
window_up 440x312 || fail "Return with no game chosen closed the open dialog"
key Down Return
wait_for 10 "the open dialog to close" window_down 440x312

# ---- 5. Ctrl+Q, the about box, Escape -----------------------------------------------------------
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
echo "keyboard_test: passed"
