#!/usr/bin/env bash
# Plays the real game against Stockfish at Elo 1500, chosen through the settings file (Motor and
# Forca), under a private Xvfb: the engine's process is the game's child and its replies arrive;
# Move back stops it and the same process answers the next move; New game and Play keep that one
# process; closing the game ends it (no process is left behind).
#   opponent_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
engine=$(command -v stockfish || true)
[[ -z $engine && -x /usr/games/stockfish ]] && engine=/usr/games/stockfish
[[ -n $engine ]] || { echo "opponent_test: stockfish is not installed"; exit 77; }
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
deadline=$((SECONDS + 75))

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "${TMPDIR:-/tmp}/quorvane-opponent-failure.png" 2>/dev/null \
            && echo "screen saved as ${TMPDIR:-/tmp}/quorvane-opponent-failure.png"
    fi
    exit 1
}
step() { echo "-- $*"; ((SECONDS < deadline)) || fail "out of time at: $*"; }
key() { xdotool key "$@"; sleep 0.2; }

pixel() { # x y in window coordinates -> "r,g,b"
    import -window root -crop "1x1+$((winx + $1))+$((winy + $2))" -depth 8 txt:- \
        | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# Half-move N has arrived when the move list's line N (13 pixels each from the list's top at 93)
# shows the selection's blue.
halfmove_shown() { # N
    local rgb r g b
    rgb=$(pixel 568 $((93 + 1 + ($1 - 1) * 13 + 6)))
    IFS=, read -r r g b <<<"$rgb"
    ((b > r + 60))
}
wait_reply() { wait_for 20 "the engine's reply (half-move $1)" halfmove_shown "$1"; sleep 0.5; }
# The game's living children, one id a line.
children() { ps -o pid= --ppid "$app" | tr -d ' ' || true; }
one_engine() { # the game has exactly one child, the engine's program: its id in engine_pid
    local list
    list=$(children)
    [[ $(wc -w <<<"$list") -eq 1 ]] || return 1
    [[ $(readlink -f "/proc/$list/exe") == "$(readlink -f "$engine")" ]] || return 1
    engine_pid=$list
}
program_ended() { ! kill -0 "$app" 2>/dev/null; }

step "settings: Stockfish at Elo 1500 against the person as White"
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=1\nBrancas=0\nNivel=1\nSom=0\nMusica=0\nMotor=%s\nForca=1500\n' "$engine" \
    >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
start_xvfb 640x480
launch_game "$program"
[[ -z $(children) ]] || fail "an engine started before it was needed"

step "Play, e2-e4, the engine's reply"
click 304 193 # Play
drag e2 e4
wait_reply 2
wait_for 5 "the engine as the game's only child" one_engine
first=$engine_pid

step "d2-d4, the reply"
drag d2 d4
wait_reply 4
window_shot() { import -window root -crop "633x457+$winx+$winy" +repage "$1"; }
window_shot "${TMPDIR:-/tmp}/quorvane-opponent-stockfish.png"

step "Move back while the engine thinks, then the same engine answers again"
drag g1 f3
click 456 73 # Move back: the engine is told to stop
sleep 1.5
one_engine || fail "after Move back the game's children are: $(children)"
[[ $engine_pid == "$first" ]] || fail "Move back started another engine"
drag b1 c3
wait_reply 6
one_engine && [[ $engine_pid == "$first" ]] || fail "another engine answered after Move back"

step "New game and Play: the same engine plays the new game"
click 456 295 # New game
click 304 193 # Play
drag e2 e4
wait_reply 2
one_engine && [[ $engine_pid == "$first" ]] || fail "New game started another engine"

step "close: the engine ends with the game"
click 604 16
wait_for 10 "the about box" about_box_up
gone() { ! kill -0 "$first" 2>/dev/null; }
wait_for 5 "the engine's end once the game closed" gone
sleep 0.3
key Escape
status=0
wait_for 10 "the program's end" program_ended
wait "$app" || status=$?
app=
((status == 0)) || fail "the program ended with status $status"
grep -qx "Motor=$engine" "$XDG_CONFIG_HOME/Quorvane/Quorvane.ini" || fail "Motor was not kept"
grep -qx "Forca=1500" "$XDG_CONFIG_HOME/Quorvane/Quorvane.ini" || fail "Forca was not kept"
echo "opponent_test: passed"
