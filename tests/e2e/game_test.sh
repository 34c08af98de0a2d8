#!/usr/bin/env bash
# Drives the real game under a private Xvfb display as a person would, with the mouse and the
# keyboard: the splash, the main window at its place, the players panel, a game against the
# computer, copying the game and the position, a take back from the game menu (F10), stepping
# back and forward, the options panel and a skin, saving and opening a game, pasting a position,
# New game and Cancel, resigning from the game menu, closing with "X", the about box and its Esc.
# Afterwards it checks the two profile files and compares screenshots with the references in
# tests/e2e/reference/.
#   game_test.sh PROGRAM [--update]   (--update writes new reference screenshots)
set -euo pipefail
program=$1
update=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
references=$here/reference
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
deadline=$((SECONDS + 150))

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "${TMPDIR:-/tmp}/quorvane-e2e-failure.png" 2>/dev/null \
            && echo "screen saved as ${TMPDIR:-/tmp}/quorvane-e2e-failure.png"
    fi
    exit 1
}
step() { echo "-- $*"; ((SECONDS < deadline)) || fail "out of time at: $*"; }

# ---- The display ------------------------------------------------------------------------------
start_xvfb 640x480

# Screenshots of the main window (at its place on a 640 x 480 screen: left 4, top 2). They are
# taken with "import", which reads every window's own visual; xwd shows the dialogs black.
winx=4 winy=2
shot() { # file [x y w h] in window coordinates; the whole window by default
    local x=${2:-0} y=${3:-0} w=${4:-633} h=${5:-457}
    import -window root -crop "${w}x${h}+$((winx + x))+$((winy + y))" +repage "$1"
}
same() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }
pixel() { # x y in window coordinates -> "r,g,b"
    import -window root -crop "1x1+$((winx + $1))+$((winy + $2))" -depth 8 txt:- \
        | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# Compares a window screenshot with a reference: the clock line is blanked in both; pixels that
# differ by more than 10 % count, and up to 1 % of them may. A window still drawing gets up to
# 5 s to come to the reference.
window_shot() { # file: the window with its clock line blanked
    shot "$1"
    convert "$1" -fill black -draw "rectangle 440,349 592,361" "$1"
}
differing_pixels() { # name
    compare -metric AE -fuzz 10% "$references/$1.png" "$work/$1.png" null: 2>&1 || true
}
matches_reference() { # name
    window_shot "$work/$1.png"
    differing=$(differing_pixels "$1")
    [[ $differing =~ ^[0-9]+$ ]] && ((differing * 100 <= 633 * 457))
}
check_shot() { # name
    local name=$1 actual=$work/$1.png differing end=$((SECONDS + 5))
    if [[ $update == --update ]]; then
        window_shot "$actual"
        cp "$actual" "$references/$name.png"
        echo "reference written: $name.png"
        return
    fi
    until matches_reference "$name" || ((SECONDS >= end)); do sleep 0.2; done
    echo "   $name: $differing differing pixels"
    if [[ ! $differing =~ ^[0-9]+$ ]] || ((differing * 100 > 633 * 457)); then
        cp "$actual" "${TMPDIR:-/tmp}/quorvane-e2e-$name.png"
        fail "screenshot $name differs from its reference (saved as ${TMPDIR:-/tmp}/quorvane-e2e-$name.png)"
    fi
}

key() { xdotool key "$@"; sleep 0.2; }
rest_mouse() { xdotool mousemove $((winx + 300)) $((winy + 12)); sleep 0.2; }

same_board_as() { # file
    shot "$work/board-now.png" 16 29 409 409
    same "$1" "$work/board-now.png"
}
# A top-level window of a size (like 217x297) is mapped; its place goes to found_x, found_y.
window_at() {
    local line
    line=$(xwininfo -root -tree 2>/dev/null | grep -o " $1+[0-9]*+[0-9]*" | head -n1) || return 1
    [[ -n $line ]] || return 1
    found_x=$(cut -d+ -f2 <<<"$line")
    found_y=$(cut -d+ -f3 <<<"$line")
}
window_gone() { ! window_at "$1"; }
query_up() { xdotool search --onlyvisible --name '^Salvar' >/dev/null 2>&1 && [[ $(xdotool search --onlyvisible --name '^Salvar' | wc -l) -ge 2 ]]; }
program_ended() { ! kill -0 "$app" 2>/dev/null; }
board_changed_since() { # file
    shot "$work/board-now.png" 16 29 409 409
    ! same "$1" "$work/board-now.png"
}
# The move list's last line is selected: half-move N has arrived when its line (13 pixels each,
# from the list's top at 93 in the window) shows the selection's blue.
halfmove_shown() { # N
    local rgb r g b
    rgb=$(pixel 568 $((93 + 1 + ($1 - 1) * 13 + 6)))
    IFS=, read -r r g b <<<"$rgb"
    ((b > r + 60))
}
# Waits for the computer's reply, half-move N, and for its slide to end.
wait_reply() {
    wait_for 30 "the computer's reply (half-move $1)" halfmove_shown "$1"
    sleep 0.5
}

# ---- 1. The splash, then the main window ------------------------------------------------------
step "start: the splash, then the main window"
# Every window created and mapped on the display is logged, to see the splash come and go.
xev -root -event substructure >"$work/xev.log" 2>&1 &
xev_pid=$!
sleep 0.3
launch_game "$program"
kill "$xev_pid" 2>/dev/null || true
# The splash (408 x 29) was created and mapped, and unmapped again, before the main window
# (633 x 457) was mapped.
splash=$(grep -A1 '^CreateNotify' "$work/xev.log" | grep -o 'window 0x[0-9a-f]*, ([-0-9]*,[-0-9]*), width 408, height 29' \
    | head -n1 | grep -o '0x[0-9a-f]*' || true)
main=$(printf '0x%x' "$window")
[[ -n $splash ]] || fail "no splash window was created"
map_line() { grep -n -A1 "^$1 event" "$work/xev.log" | grep "window $2," | head -n1 | cut -d- -f1; }
splash_mapped=$(map_line MapNotify "$splash")
splash_gone=$(map_line UnmapNotify "$splash")
[[ -z $splash_gone ]] && splash_gone=$(map_line DestroyNotify "$splash")
main_mapped=$(map_line MapNotify "$main")
[[ -n $splash_mapped && -n $main_mapped && -n $splash_gone ]] \
    || fail "splash mapped at ${splash_mapped:-never}, gone at ${splash_gone:-never}, main window mapped at ${main_mapped:-never}"
((splash_mapped < main_mapped)) || fail "the splash came after the main window"
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "4,2,633,457" ]] || fail "main window at $X,$Y ${WIDTH}x$HEIGHT"
sleep 0.5
rest_mouse
check_shot start

# ---- 2. The players panel: White a person, Black the computer at level Middle -----------------
step "players panel and Play"
click 188 191 # White
key P Return
click 188 167 # Black
key C Return
click 160 249 # difficulty
key M Return
click 304 193 # Play
rest_mouse

# ---- 3. A game: e2-e4 and the reply, d2-d4 and the reply --------------------------------------
step "moves and the computer's replies"
drag e2 e4
wait_reply 2
drag d2 d4
wait_reply 4
rest_mouse
check_shot after-two-moves

# ---- 3b. The game and the position to the clipboard (Ctrl+C, Ctrl+Shift+C) ---------------------
step "copy the game and the position"
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
# Without a window manager a closed dialog leaves the keyboard focus nowhere: give it back.
focus_game() { xdotool windowfocus --sync "$window"; sleep 0.2; }
key ctrl+c
pgn=$(clipboard) || fail "nothing on the clipboard after Ctrl+C"
for expected in '[Event "Casual game"]' '[White "Player"]' '[Black "Computer (Middle)"]' \
    '[Result "*"]' '1. e4 '; do
    grep -qF "$expected" <<<"$pgn" || fail "the copied game lacks $expected: $pgn"
done
grep -qE '^1\. e4 [a-zA-Z][^ ]* 2\. d4 [a-zA-Z][^ ]* \*$' <<<"$pgn" || fail "the copied moves: $pgn"
key ctrl+shift+c
fen=$(clipboard)
[[ $fen =~ ^[1-8pnbrqkPNBRQK/]+\ w\ [KQkq-]+\ [a-h36-]+\ [0-9]+\ 3$ ]] \
    || fail "the copied position: $fen"

# ---- 3c. The game menu: F10 opens it, T takes back against the computer, Ctrl+Y forward again ---
step "game menu: take back against the computer"
shot "$work/menu-closed.png" 430 28 190 150
shot "$work/board-two-moves.png" 16 29 409 409
menu_open() {
    shot "$work/menu-now.png" 430 28 190 150
    ! same "$work/menu-closed.png" "$work/menu-now.png"
}
key F10
wait_for 5 "the game menu" menu_open
key t # Take back: d2-d4 and the computer's reply go, White is to move again
wait_for 5 "the take back on the board" board_changed_since "$work/board-two-moves.png"
key ctrl+shift+c
fen=$(clipboard)
[[ $fen =~ \ w\ [KQkq-]+\ [a-h36-]+\ [0-9]+\ 2$ ]] || fail "the position after the take back: $fen"
key ctrl+y
wait_for 5 "the moves played forward again" same_board_as "$work/board-two-moves.png"
key ctrl+shift+c
fen=$(clipboard)
[[ $fen =~ \ w\ [KQkq-]+\ [a-h36-]+\ [0-9]+\ 3$ ]] || fail "the position played forward: $fen"

# ---- 4. Back and forward ------------------------------------------------------------------------
step "move back and forward"
shot "$work/board-played.png" 16 29 409 409
click 456 73 # Move back
click 456 73
wait_for 5 "Move back to change the board" board_changed_since "$work/board-played.png"
click 480 73 # Move forward
click 480 73
rest_mouse
wait_for 5 "the position after forward" same_board_as "$work/board-played.png"

# ---- 5. Options: coordinates on, grid lines off, the Red skin, OK ------------------------------
step "options panel"
click 544 73 # Options
click 466 93 # Coordenates
click 466 117 # Gridlines
click 522 142 # skin list
key R Return
click 574 303 # OK
rest_mouse
check_shot options-red

# ---- 6. Save the game into slot 0 with a title; open it again from the open dialog; delete it --
step "save dialog"
click 520 295 # Save game
wait_for 10 "the save dialog" window_at 217x297
dx=$found_x dy=$found_y
xdotool mousemove $((dx + 60)) $((dy + 24)) click --repeat 2 --delay 80 1 # slot 0, double click
wait_for 10 "the title query" query_up
sleep 0.3
key ctrl+a
xdotool type --delay 30 "E2E game"
key Return
wait_for 10 "the save dialog to close" window_gone 217x297
wait_for 5 "slot 0 in the saved-games file" \
    grep -qx 'Game0=E2E game' "$XDG_CONFIG_HOME/Quorvane/quorvane.sav"
shot "$work/board-saved.png" 16 29 409 409

step "open dialog: preview, open"
click 456 295 # New game
click 304 193 # Play: the start position
rest_mouse
wait_for 5 "Play to start a new game" board_changed_since "$work/board-saved.png"
click 552 295 # load a saved game
wait_for 10 "the open dialog" window_at 440x312
ox=$found_x oy=$found_y
preview_shot() { shot "$1" $((ox - winx + 176)) $((oy - winy + 16)) 248 248; }
preview_changed() {
    preview_shot "$work/preview-after.png"
    ! same "$work/preview-before.png" "$work/preview-after.png"
}
preview_shot "$work/preview-before.png"
xdotool mousemove $((ox + 60)) $((oy + 24)) click 1 # the first title: preview
wait_for 5 "the preview of the first title" preview_changed
# The preview board's search thread never runs: the idle game costs nothing with the dialog up.
cpu_before=$(awk '{print $14 + $15}' "/proc/$app/stat")
sleep 3
cpu_after=$(awk '{print $14 + $15}' "/proc/$app/stat")
((cpu_after - cpu_before <= 3)) || fail "$((cpu_after - cpu_before)) CPU ticks in 3 s with the open dialog up"
xdotool mousemove $((ox + 384)) $((oy + 281)) click 1 # Open
wait_for 10 "the open dialog to close" window_gone 440x312
rest_mouse
wait_for 5 "the saved position on the board" same_board_as "$work/board-saved.png"
check_shot opened

step "open dialog: delete"
click 552 295
wait_for 10 "the open dialog" window_at 440x312
ox=$found_x oy=$found_y
xdotool mousemove $((ox + 60)) $((oy + 24)) click 1
sleep 0.3
xdotool mousemove $((ox + 216)) $((oy + 281)) click 1 # Delete
sleep 0.3
xdotool mousemove $((ox + 296)) $((oy + 281)) click 1 # Cancel
wait_for 10 "the open dialog to close" window_gone 440x312
saved_line() { grep -q "$1" "$XDG_CONFIG_HOME/Quorvane/quorvane.sav"; }
wait_for 5 "slot 0 to be deleted" eval "! saved_line '^Game0='"
wait_for 5 "the position to be deleted" eval "! saved_line '^E2E game='"

# ---- 6b. A FEN pasted with Ctrl+V sets up its position; a bad one changes nothing ---------------
step "paste a FEN"
shot "$work/board-before-paste.png" 16 29 409 409
pasted='4k3/8/8/8/8/8/4P3/4K3 w - - 0 40'
printf '%s' "$pasted" | xclip -selection clipboard
sleep 0.3
focus_game
key ctrl+v
wait_for 5 "the pasted position on the board" board_changed_since "$work/board-before-paste.png"
key ctrl+shift+c
[[ $(clipboard) == "$pasted" ]] || fail "the position after the paste: $(clipboard)"
shot "$work/board-pasted.png" 16 29 409 409
printf '%s' 'not a position' | xclip -selection clipboard
sleep 0.3
key ctrl+v
message_up() { [[ $(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l) -ge 2 ]]; }
wait_for 5 "the message about the refused paste" message_up
key Return
wait_for 5 "the message to close" eval '! message_up'
same_board_as "$work/board-pasted.png" || fail "a refused paste changed the board"

# ---- 7. New game, then Cancel: the game goes on where it was -------------------------------------
step "new game and cancel"
shot "$work/board-played.png" 16 29 409 409
click 456 295 # New game
click 304 253 # Cancel
rest_mouse
wait_for 5 "the same position after Cancel" same_board_as "$work/board-played.png"

# ---- 7b. Resign against the computer from the game menu (F10, R): the game ends 0-1 ----------------
step "resign against the computer"
shot "$work/status-playing.png" 440 365 153 17
shot "$work/menu-closed.png" 430 28 190 150
focus_game
key F10
wait_for 5 "the game menu" menu_open
key r
status_changed() {
    shot "$work/status-now.png" 440 365 153 17
    ! same "$work/status-playing.png" "$work/status-now.png"
}
wait_for 5 "the resignation on the status line" status_changed
key ctrl+c
pgn=$(clipboard)
grep -qF '[Result "0-1"]' <<<"$pgn" || fail "the game after resigning: $pgn"
[[ $pgn =~ 0-1[[:space:]]*$ ]] || fail "the moves after resigning end without 0-1: $pgn"


# ---- 8. Close with "X": the about box comes up; Esc ends the program with status 0 --------------
step "close, the about box, Esc"
click 604 16
wait_for 10 "the about box" about_box_up
sleep 0.3
key Escape
status=0
wait_for 10 "the program's end" program_ended
wait "$app" || status=$?
app=
((status == 0)) || fail "the program ended with status $status"

# ---- 9. The settings on disk, in their order ---------------------------------------------------
step "the profile files"
expected=$'[Config]\nPretas=1\nBrancas=0\nNivel=2\nBrancaEncima=1\nSkin=1\nCoordenadas=1\nLinhas=0\nSom=1\nMusica=1\nDicas=0\nConfirmar=0\nClique=0\nPromocao=0\nRelogio=\nMotor=\nForca=1500\nJogoInteiro=0\nNotacaoPadrao=0\nPlanilha=0'
actual=$(tr -d '\r' <"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini")
[[ $actual == "$expected" ]] || fail "settings file: $actual"

echo "game_test: passed"
