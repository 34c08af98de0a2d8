#!/usr/bin/env bash
# Moving by clicking in the real game under a private Xvfb, the clicks sent through XTEST
# (xdotool): with "Move by clicking" on (settings key Clique), a click on White's pawn tints its
# square, a click on the square it may go to plays the move (the piece on its new square, a line
# in the move list); the computer answers; a click on the piece again puts it back down. With
# the option off, the same clicks leave the board as it was (the design's cancelled drag).
#   click_to_move_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "${TMPDIR:-/tmp}/quorvane-click-failure.png" 2>/dev/null \
            && echo "screen saved as ${TMPDIR:-/tmp}/quorvane-click-failure.png"
    fi
    exit 1
}

# A square of the board (e2) or the move list into a file; how many pixels of two differ.
square_shot() {
    local x y
    read -r x y < <(centre "$2")
    import -window root -crop "48x48+$((winx + x - 24))+$((winy + y - 24))" +repage "$1"
}
list_shot() { import -window root -crop "145x185+$((winx + 434 + 12))+$((winy + 45 + 48))" +repage "$1"; }
differing() { compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true; }
changed() { # file file: more than a few pixels differ
    local n
    n=$(differing "$1" "$2")
    [[ $n =~ ^[0-9]+$ ]] && ((n > 40))
}
square_changed() { square_shot "$work/now.png" "$2" && changed "$1" "$work/now.png"; }
square_back() { # file square: the square looks as in the file again
    square_shot "$work/now.png" "$2"
    local n
    n=$(differing "$1" "$work/now.png")
    [[ $n =~ ^[0-9]+$ ]] && ((n <= 40))
}
list_changed() { list_shot "$work/now.png" && changed "$1" "$work/now.png"; }
# Black's two ranks, a8 to h7.
black_shot() {
    local x y
    read -r x y < <(centre a8)
    import -window root -crop "384x96+$((winx + x - 24))+$((winy + y - 24))" +repage "$1"
}
black_changed() { black_shot "$work/now.png" && changed "$1" "$work/now.png"; }

start_xvfb 640x480
config=$XDG_CONFIG_HOME/Quorvane
mkdir -p "$config"

# ---- The option off: clicks move nothing --------------------------------------------------------
printf '[Config]\nPretas=0\nBrancas=0\nSom=0\nMusica=0\n' >"$config/Quorvane.ini"
launch_game "$program"
click 304 193 # Play, two people
sleep 0.3
square_shot "$work/e2.png" e2
square_shot "$work/e4.png" e4
read -r x y < <(centre e2)
click "$x" "$y"
read -r x y < <(centre e4)
click "$x" "$y"
sleep 0.5
square_back "$work/e2.png" e2 || fail "with the option off a click changed e2"
square_back "$work/e4.png" e4 || fail "with the option off two clicks made a move"
kill "$app"
wait "$app" 2>/dev/null || true
app=

# ---- The option on, against the computer -----------------------------------------------------
printf '[Config]\nPretas=1\nBrancas=0\nNivel=1\nSom=0\nMusica=0\nClique=1\n' >"$config/Quorvane.ini"
launch_game "$program"
click 304 193 # Play: the person plays White
sleep 0.3
square_shot "$work/e2.png" e2
square_shot "$work/e4.png" e4
list_shot "$work/list.png"
black_shot "$work/black.png"

read -r x y < <(centre e2)
click "$x" "$y"
wait_for 5 "the tint of the pawn picked up" square_changed "$work/e2.png" e2
square_shot "$work/e2-tinted.png" e2
# Again on it: put back down, the square as it was.
click "$x" "$y"
wait_for 5 "the pawn put back" square_back "$work/e2.png" e2
click "$x" "$y"
wait_for 5 "the tint again" square_changed "$work/e2.png" e2
read -r x y < <(centre e4)
click "$x" "$y"
wait_for 5 "the pawn on e4" square_changed "$work/e4.png" e4
wait_for 5 "the move in the list" list_changed "$work/list.png"
square_changed "$work/e2.png" e2 || fail "e2 still shows the pawn"
! square_back "$work/e2-tinted.png" e2 || fail "e2 is still tinted"
# The computer answers: a piece of Black's leaves its place.
wait_for 15 "the computer's answer" black_changed "$work/black.png"
kill -0 "$app" || fail "the program ended"
echo "click to move: ok"
