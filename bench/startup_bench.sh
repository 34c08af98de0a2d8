#!/usr/bin/env bash
# Start-up and idle figures of the real game under a private Xvfb display, beside a bare Qt
# frameless window of the same size measured in the same run:
#   - launch to window mapped (median of N runs),
#   - resident memory once the window is up (median),
#   - CPU the idle game uses over 10 s with the players panel up (the tune playing), and with a
#     game waiting for the person's move (the tune stopped): first without a sound server, then
#     under a private PulseAudio server, whose own CPU is given beside the game's.
#   bench/startup_bench.sh [BIN_DIR] [RUNS] [BEFORE_BIN_DIR]
# BIN_DIR defaults to build/bin, RUNS to 11. Given BEFORE_BIN_DIR (the bin folder of an earlier
# build), its game is launched too, the bare window, the earlier game and this one taking turns
# launch by launch, so that the load of a shared machine falls on all three alike.
# STARTUP_BENCH_LAUNCH_ONLY=1 leaves out the idle figures.
# Goals: the game's window within 1.5x of the bare window's time, under 45 MiB resident, and
# 0.0 % CPU while idle, also under a sound server. It prints the figures; it is not a test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-11}
before_bin=${3:-}
source "$here/../tests/e2e/xvfb_session.sh"
source "$here/../tests/e2e/pulse_server.sh"
trap 'pulse_stop; xvfb_session_cleanup' EXIT
start_xvfb 1024x768

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
now_ms() { date +%s%3N; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Starts a program and waits for its window named like $2; sets launch_ms and launch_rss (KiB)
# and leaves the program running as $pid.
launch() {
    local start end
    start=$(now_ms)
    "$1" >/dev/null 2>&1 &
    pid=$!
    until timeout 2 xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window showed" >&2; exit 1; }
        sleep 0.01
    done
    end=$(now_ms)
    sleep 0.5
    launch_ms=$((end - start))
    launch_rss=$(rss_kib "$pid")
}
stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    pid=
}

median_of() { printf '%s\n' "$@" | median; }
bare_times=() bare_rss=() game_times=() game_rss=() before_times=() before_rss=()
for _ in $(seq "$runs"); do
    launch "$bin/bare_window" '^Bare window'
    stop
    bare_times+=("$launch_ms") bare_rss+=("$launch_rss")
    if [[ -n $before_bin ]]; then
        launch "$before_bin/quorvane" '^Chess'
        stop
        before_times+=("$launch_ms") before_rss+=("$launch_rss")
    fi
    launch "$bin/quorvane" '^Chess'
    stop
    game_times+=("$launch_ms") game_rss+=("$launch_rss")
done
bare_ms=$(median_of "${bare_times[@]}") bare_kib=$(median_of "${bare_rss[@]}")
game_ms=$(median_of "${game_times[@]}") game_kib=$(median_of "${game_rss[@]}")
mib() { echo "$1 / 1024" | bc -l; }
ratio() { echo "$1 / $bare_ms" | bc -l; }
printf 'launch to window mapped (median of %d): bare window %d ms, game %d ms (%.2fx, goal 1.5x)\n' \
    "$runs" "$bare_ms" "$game_ms" "$(ratio "$game_ms")"
printf 'resident memory after start-up (median): bare window %.1f MiB, game %.1f MiB (goal 45 MiB)\n' \
    "$(mib "$bare_kib")" "$(mib "$game_kib")"
if [[ -n $before_bin ]]; then
    before_ms=$(median_of "${before_times[@]}") before_kib=$(median_of "${before_rss[@]}")
    printf 'the earlier game, launched in turn: %d ms (%.2fx), %.1f MiB\n' \
        "$before_ms" "$(ratio "$before_ms")" "$(mib "$before_kib")"
fi
[[ ${STARTUP_BENCH_LAUNCH_ONLY:-0} == 1 ]] && exit 0

# Idle CPU over 10 s: first with the players panel up, then in a game waiting for the person.
percent() { echo "$1 * 100 / ($(getconf CLK_TCK) * 10)" | bc -l; }
idle_cpu() { # label
    local game_before server_before=0 game_after server_after=0
    game_before=$(cpu_ticks "$pid")
    [[ -n $pulse_pid ]] && server_before=$(cpu_ticks "$pulse_pid")
    sleep 10
    game_after=$(cpu_ticks "$pid")
    [[ -n $pulse_pid ]] && server_after=$(cpu_ticks "$pulse_pid")
    if [[ -n $pulse_pid ]]; then
        printf 'idle CPU over 10 s, %s: game %.2f %%, sound server %.2f %%\n' "$1" \
            "$(percent $((game_after - game_before)))" "$(percent $((server_after - server_before)))"
    else
        printf 'idle CPU over 10 s, %s: %.2f %%\n' "$1" "$(percent $((game_after - game_before)))"
    fi
}
idle_runs() { # where
    launch "$bin/quorvane" '^Chess'
    sleep 1
    idle_cpu "players panel up, tune playing, $1"
    window=$(xdotool search --onlyvisible --name '^Chess' | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 304)) $((Y + 193)) click 1 # Play: the person plays White
    xdotool mousemove $((X + 300)) $((Y + 12))
    sleep 1
    idle_cpu "a game waiting for the person's move, $1"
    stop
}
idle_runs "no sound server"
pulse_start "$work/pulse"
idle_runs "under a sound server"
pulse_stop
