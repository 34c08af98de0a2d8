#!/usr/bin/env bash
# The tune under a real sound server: a private PulseAudio server with a null sink, the real game
# under a private Xvfb display. The tune starts when the window first shows and is heard on the
# sink (played from its rendering, without the synthesizer, where the build made one); Play stops
# it and closes its output stream; the idle game and the server then use under 1 % of a core over
# 10 s; Options starts the tune again and unticking Music closes the stream.
#   music_server_test.sh path/to/quorvane
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
source "$here/pulse_server.sh"
trap 'pulse_stop; xvfb_session_cleanup' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- sound server log (last lines)"
    tail -n 30 "$pulse_log" || true
    exit 1
}

start_xvfb 800x600
pulse_start "$work/pulse"

# The output streams of the synthesizer the server plays now.
tune_streams() {
    pactl list sink-inputs 2>/dev/null | grep -cE 'application.name = "FluidSynth"|media.name = "Tune"' || true
}
wait_streams() { # count seconds what
    local i
    for i in $(seq $(($2 * 10))); do
        [[ $(tune_streams) == "$1" ]] && return 0
        sleep 0.1
    done
    fail "$3 (tune streams: $(tune_streams), wanted $1)"
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
click() { # x y in window coordinates
    xdotool mousemove $((winx + $1)) $((winy + $2))
    sleep 0.1
    xdotool click 1
    sleep 0.2
}
# The loudest sample of what the sink plays over the given seconds (16-bit, both channels).
loudest() {
    timeout "$1" parec -d rec.monitor --raw --format=s16le --channels=2 --latency-msec=20 \
        | od -An -v -td2 -w2 | awk 'function abs(v) { return v < 0 ? -v : v }
            { if (abs($1) > m) m = abs($1) } END { print m + 0 }' || true
}

"$game" >"$work/game.log" 2>&1 &
app=$!
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Chess' 2>/dev/null | head -n1) && [[ -n $window ]] \
        && break
    kill -0 "$app" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
    sleep 0.05
done
[[ -n ${window:-} ]] || fail "no game window"
eval "$(xdotool getwindowgeometry --shell "$window")"
winx=$X winy=$Y

echo "1. the tune starts with the window and is heard"
wait_streams 1 10 "no tune stream after the window showed"
peak=$(loudest 2)
((peak > 1000)) || fail "the tune is not heard on the sink (loudest sample $peak)"
echo "   loudest sample over 2 s: $peak"
# With the tune's rendering beside the game, the synthesizer is not loaded to play it.
if [[ -f $(dirname "$game")/Passport.wav ]]; then
    ! grep -q libfluidsynth "/proc/$app/maps" || fail "the synthesizer was loaded beside the tune's rendering"
    echo "   played from its rendering, no synthesizer loaded"
fi

echo "2. Play stops the tune and closes its stream"
click 304 193 # Play: the person plays White
xdotool mousemove $((winx + 300)) $((winy + 12))
wait_streams 0 3 "the tune's stream stays open after Play"

echo "3. the idle game and the sound server over 10 s"
sleep 1
hz=$(getconf CLK_TCK)
game_before=$(cpu_ticks "$app")
server_before=$(cpu_ticks "$pulse_pid")
sleep 10
game_used=$(($(cpu_ticks "$app") - game_before))
server_used=$(($(cpu_ticks "$pulse_pid") - server_before))
echo "   game $((game_used * 1000 / hz)) ms, sound server $((server_used * 1000 / hz)) ms of CPU"
# Under 1 % of a core: less than a tenth of a second in ten.
((game_used * 100 < hz * 10)) || fail "the idle game used $((game_used * 1000 / hz)) ms of CPU in 10 s"
((server_used * 100 < hz * 10)) \
    || fail "the sound server used $((server_used * 1000 / hz)) ms of CPU in 10 s"

echo "4. Options starts the tune again; unticking Music stops it"
click 544 73 # Options
wait_streams 1 5 "Options did not start the tune"
click 538 197 # Music
wait_streams 0 3 "unticking Music left the tune's stream open"
click 538 197 # Music again: the tune from its beginning
wait_streams 1 5 "ticking Music did not start the tune"
click 574 303 # OK
wait_streams 0 3 "OK left the tune's stream open"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "music under a sound server: all checks passed"
