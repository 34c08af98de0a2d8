#!/usr/bin/env bash
# Plays the real game under a private Xvfb display with a 5-second clock (settings key Relogio
# "5+0"), two people at the board: White's first move is free, Black answers, and White, never
# moving again, loses on time. Checks the clock line ticking, the game's PGN on the clipboard
# (its TimeControl, each move's clock, the result "0-1") and the board closed after the flag.
# With a picture file it also writes the window with the clocks running there (docs/clock.png).
#   clock_test.sh PROGRAM [PICTURE]
set -euo pipefail
program=$1
picture=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
deadline=$((SECONDS + 60))

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "${TMPDIR:-/tmp}/quorvane-clock-failure.png" 2>/dev/null \
            && echo "screen saved as ${TMPDIR:-/tmp}/quorvane-clock-failure.png"
    fi
    exit 1
}
step() { echo "-- $*"; ((SECONDS < deadline)) || fail "out of time at: $*"; }

# The game on the clipboard, as Ctrl+C copies it.
copied_game() {
    xdotool windowfocus --sync "$window"
    sleep 0.2
    xdotool key ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}

step "the game with a 5-second clock"
start_xvfb 640x480
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nSkin=1\nSom=0\nMusica=0\nRelogio=5+0\n' \
    >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
launch_game "$program"
click 304 193 # Play: two people

step "White's free first move, Black's answer"
drag e2 e4
clock_ticks 3 "Black's clock running"
drag e7 e5
clock_ticks 3 "White's clock running"
if [[ -n $picture ]]; then
    xdotool mousemove $((winx + 300)) $((winy + 12))
    sleep 0.3
    import -window root -crop "633x457+$winx+$winy" +repage "$picture"
fi

step "White's flag falls"
lost_on_time() { grep -q '^\[Result "0-1"\]' <<<"$(copied_game)"; }
wait_for 15 "White to lose on time" lost_on_time
pgn=$(copied_game)
grep -q '^\[TimeControl "5+0"\]' <<<"$pgn" || fail "no time control in the game: $pgn"
grep -q '1\. e4 {\[%clk 0:00:05\]} 1\.\.\. e5 {\[%clk 0:00:0[1-5]\]} 0-1' <<<"$pgn" \
    || fail "the moves' clocks are not in the game: $pgn"

step "the board is closed"
drag g1 f3
[[ $(copied_game) == "$pgn" ]] || fail "a move was played after the flag fell"
kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "clock_test: passed"
