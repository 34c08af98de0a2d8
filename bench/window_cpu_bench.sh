#!/usr/bin/env bash
# CPU share of the real game window under a private Xvfb display, each figure a ratio of the
# game's CPU time to the wall time measured in the same run:
#   1. idle: a game waiting for the person's move, the clock line ticking, first on a quiet
#      machine, then with every core kept busy by bounded busy loops (stopped after, by id);
#   2. the computer against itself at Master for the same time.
# For each it prints the share of one core (all threads, those that ended included, in the
# kernel's clock ticks), the window thread's share (the scheduler's nanosecond count), and the window thread's wake-ups per second (its voluntary context
# switches). Goals: idle at most 0.2 % of a core, also with the cores busy (the clock line
# repainted once a second and nothing else); the computer against itself at most 15 %.
#   bench/window_cpu_bench.sh [BIN_DIR] [SECONDS]
# BIN_DIR defaults to build/bin, SECONDS to 60. It prints the figures; it is not a test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
seconds=${2:-60}
source "$here/../tests/e2e/xvfb_session.sh"
trap 'xvfb_session_cleanup' EXIT
start_xvfb 1024x768

now_ns() { date +%s%N; }
# CPU time of all the program's threads, the ended ones too (the search's), in nanoseconds.
cpu_ns() { awk -v hz="$(getconf CLK_TCK)" '{printf "%d\n", ($14 + $15) * 1000000000 / hz}' "/proc/$1/stat"; }
main_ns() { awk '{print $1}' "/proc/$1/schedstat"; }
main_wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"; }

launch() {
    "$bin/quorvane" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Chess' >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "the game ended before its window showed" >&2; exit 1; }
        sleep 0.05
    done
    sleep 1
    window=$(xdotool search --onlyvisible --name '^Chess' | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
}
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.3; }
rest_mouse() { xdotool mousemove $((X + 300)) $((Y + 12)); }

measure() { # label
    local wall0 cpu0 main0 wake0 wall1 cpu1 main1 wake1
    wall0=$(now_ns) cpu0=$(cpu_ns "$pid") main0=$(main_ns "$pid") wake0=$(main_wakeups "$pid")
    sleep "$seconds"
    wall1=$(now_ns) cpu1=$(cpu_ns "$pid") main1=$(main_ns "$pid") wake1=$(main_wakeups "$pid")
    local wall=$((wall1 - wall0))
    printf '%s, %d s: %.3f %% of a core (window thread %.3f %%), window thread wake-ups %.2f/s\n' \
        "$1" "$seconds" "$(echo "($cpu1 - $cpu0) * 100 / $wall" | bc -l)" \
        "$(echo "($main1 - $main0) * 100 / $wall" | bc -l)" \
        "$(echo "($wake1 - $wake0) * 1000000000 / $wall" | bc -l)"
}

# A game waiting for the person's move: the person plays White, as the window starts.
launch
click 304 193 # Play
rest_mouse
sleep 2
measure "idle, a game waiting for the person's move, quiet machine"
start_busy $((seconds + 30))
sleep 1
measure "idle, a game waiting for the person's move, every core busy ($(nproc) busy loops)"
stop_busy

# The computer against itself at Master, in a new window: both players the computer, the level
# Master, Play. Started at once, with no wait: the first moves come within the first second.
kill "$pid"
wait "$pid" 2>/dev/null || true
launch
click 188 191 # White
key C Return
click 188 167 # Black
key C Return
click 160 249 # difficulty
key End Return
click 304 193 # Play
rest_mouse
# A game at Master may end before the time is up; the share is taken over the time it plays,
# until two seconds in a row cost the process nothing.
playing() { # label
    local wall0 cpu0 main0 wake0 wall1 cpu1 main1 wake1 ticks last quiet=0
    wall0=$(now_ns) cpu0=$(cpu_ns "$pid") main0=$(main_ns "$pid") wake0=$(main_wakeups "$pid")
    wall1=$wall0 cpu1=$cpu0 main1=$main0 wake1=$wake0
    last=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    for _ in $(seq "$seconds"); do
        sleep 1
        ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
        if ((ticks == last)); then
            ((++quiet >= 2)) && break
        else
            quiet=0
            wall1=$(now_ns) cpu1=$(cpu_ns "$pid") main1=$(main_ns "$pid") wake1=$(main_wakeups "$pid")
        fi
        last=$ticks
    done
    local wall=$((wall1 - wall0))
    ((wall > 0)) || { echo "$1: the game did not play" >&2; return 1; }
    printf '%s, %.1f s of play: %.3f %% of a core (window thread %.3f %%), window thread wake-ups %.2f/s\n' \
        "$1" "$(echo "$wall / 1000000000" | bc -l)" "$(echo "($cpu1 - $cpu0) * 100 / $wall" | bc -l)" \
        "$(echo "($main1 - $main0) * 100 / $wall" | bc -l)" \
        "$(echo "($wake1 - $wake0) * 1000000000 / $wall" | bc -l)"
}
playing "the computer against itself at Master"
