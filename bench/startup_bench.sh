#!/usr/bin/env bash
# Start-up and idle figures of the real game under a private Xvfb display, beside a bare Qt
# frameless window of the same size measured in the same run:
#   - launch to window mapped (median of N runs),
#   - resident memory once the window is up (median),
#   - CPU the idle game uses over 10 s with the players panel up (the tune playing), and with a
#     game waiting for the person's move (the tune stopped): first without a sound server, then
#     under a private PulseAudio server, whose own CPU is given beside the game's.
#   bench/startup_bench.sh [BIN_DIR] [RUNS]     (BIN_DIR defaults to build/bin, RUNS to 7)
# Goals: the game's window within 1.5x of the bare window's time, under 45 MiB resident, and
# 0.0 % CPU while idle, also under a sound server. It prints the figures; it is not a test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-7}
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

measure() { # program window-name -> sets median_ms and median_rss
    local times=() rss=()
    for _ in $(seq "$runs"); do
        launch "$1" "$2"
        stop
        times+=("$launch_ms")
        rss+=("$launch_rss")
    done
    median_ms=$(printf '%s\n' "${times[@]}" | median)
    median_rss=$(printf '%s\n' "${rss[@]}" | median)
}

measure "$bin/bare_window" '^Bare window'
bare_ms=$median_ms bare_rss=$median_rss
measure "$bin/quorvane" '^Chess'
game_ms=$median_ms game_rss=$median_rss
printf 'launch to window mapped (median of %d): bare window %d ms, game %d ms (%.2fx, goal 1.5x)\n' \
    "$runs" "$bare_ms" "$game_ms" "$(echo "$game_ms / $bare_ms" | bc -l)"
printf 'resident memory after start-up (median): bare window %.1f MiB, game %.1f MiB (goal 45 MiB)\n' \
    "$(echo "$bare_rss / 1024" | bc -l)" "$(echo "$game_rss / 1024" | bc -l)"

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
