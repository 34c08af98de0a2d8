#!/usr/bin/env bash
# Start-up, memory and idle figures of the real game under a private Xvfb display, beside a bare
# Qt frameless window of the same size (bare_window) measured in the same run. It prints the
# figures; it is not a test.
#   bench/startup_bench.sh [BIN_DIR] [RUNS] [BEFORE_BIN_DIR]
# BIN_DIR defaults to build/bin, RUNS to 11. Given BEFORE_BIN_DIR (the bin folder of an earlier
# build), its game is launched too, the bare window, the earlier game and this one taking turns
# launch by launch, so that the load of a shared machine falls on all of them alike.
#   STARTUP_BENCH_LAUNCH_ONLY=1      leaves out the idle figures
#   STARTUP_BENCH_IDLE_SECONDS=S     length of each idle measurement (default 60)
#   STARTUP_BENCH_SOUND_SERVER=0     leaves out the launches and idle figures under a private
#                                    PulseAudio server
#   STARTUP_BENCH_SESSION_BUS=B      the session bus the programs find: "inherit" (default: the
#                                    environment's; on a bare display each launch then has Qt run
#                                    dbus-launch, whose first run starts a bus for the display),
#                                    "private" (a dbus-daemon of the run's own, as on a desktop) or
#                                    "none" (DBUS_SESSION_BUS_ADDRESS=disabled:)
#
# Method. Each launch is timed by startup_watch (built beside the game), which watches the X
# server's own events: it subscribes to the structure events of the root window, starts the
# program, and takes the MapNotify of its 633x457 top-level window as "window mapped"; from then
# on it reads the window's pixels (XGetImage) every 4 ms, and "first paint" is the first frame in
# which the board's squares (the window's 384x384 region at 33,46, with whatever the start shows
# over them) are the same pixels as in a launch that has settled. That settled frame is learnt
# first, in one launch of each program not counted: there the region's checksum once it has stayed
# unchanged for 1.5 s. The bare window has no board: the same region of it is its own grey. Both
# times are milliseconds from the fork. Resident memory (VmRSS) and its peak so far (VmHWM) are
# read 4 s after the launch. The figures are medians of RUNS launches, with the game's as ratios
# of the bare window's. The idle figures are the CPU time of all the game's threads (schedstat,
# in ns) over S seconds with the clock line ticking: with the players panel up (the tune
# playing) and in a game waiting for the person's move, first on a quiet machine, then with every
# core kept busy by one bounded busy loop per core (nproc of them, ended by their ids after).
#
# Goals: window mapped and first paint within 1.25x of the bare window's, at most 36 MiB resident
# and a peak of at most 40 MiB, and at most 0.2 % of a core while idle, also with every core busy.
#
# Measured on a 15-core machine shared with other builds (RelWithDebInfo, 11 launches each, the
# session bus inherited, that is dbus-launch on each launch):
#   window mapped: bare window 15.4 ms, game 30.3 ms (1.97x); first paint: 24.6 ms and 43.6 ms
#   (1.77x); resident 4 s after the launch: 25.0 MiB and 44.1 MiB; peak: 25.0 MiB and 53.6 MiB.
#   With STARTUP_BENCH_SESSION_BUS=none: mapped 15.6 and 25.4 ms (1.62x), first paint 21.4 and
#   42.7 ms (2.00x); with a private bus: 1.82x and 2.21x. The bus connection, opened at the first
#   window's show, falls between map and paint in the bare window but before the game's map,
#   because the game's first window is its splash.
#   Idle, 60 s each, players panel up or a game waiting for the person's move: 0.035 % of a core,
#   0.033-0.035 % with all 15 cores busy; under a sound server 0.03-0.05 % with the tune stopped
#   (about 2 % while the tune plays, the synthesizer rendering it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-11}
before_bin=${3:-}
idle_seconds=${STARTUP_BENCH_IDLE_SECONDS:-60}
source "$here/../tests/e2e/xvfb_session.sh"
source "$here/../tests/e2e/pulse_server.sh"
bus_pid=
stop_bus() {
    [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
    bus_pid=
    return 0
}
trap 'pulse_stop; stop_bus; xvfb_session_cleanup' EXIT
start_xvfb 1024x768
session_bus=${STARTUP_BENCH_SESSION_BUS:-inherit}
case $session_bus in
inherit) ;;
none) export DBUS_SESSION_BUS_ADDRESS=disabled: ;;
private)
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
        >"$work/dbus.log" 2>&1 &
    bus_pid=$!
    for _ in $(seq 100); do
        [[ -S $work/bus ]] && break
        sleep 0.05
    done
    [[ -S $work/bus ]] || { echo "the session bus did not start" >&2; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
    ;;
*) echo "STARTUP_BENCH_SESSION_BUS: inherit, private or none" >&2; exit 1 ;;
esac

watch=$bin/startup_watch
size=633x457 region=33,46,384,384
for program in "$watch" "$bin/bare_window" "$bin/quorvane"; do
    [[ -x $program ]] || { echo "no $program: build the project first" >&2; exit 1; }
done

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
median_of() { printf '%s\n' "$@" | median; }
field() { tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"; }

# The checksum of the settled region of a program's window.
learn() {
    local line
    line=$("$watch" --size "$size" --region "$region" --settle 1500 --memory-at 0 -- "$1") || {
        echo "learning the first frame of $1 failed: $line" >&2
        exit 1
    }
    field checksum "$line"
}

# One timed launch of program $2 (named $1, with the region's checksum $3), its figures appended
# to the arrays named after $1.
declare -A failures=()
measure() {
    local line
    if ! line=$("$watch" --size "$size" --region "$region" --reference "$3" -- "$2"); then
        failures[$1]=$((${failures[$1]:-0} + 1))
        echo "a launch of $1 missed an event: $line" >&2
        return 0
    fi
    eval "${1}_map+=($(field map_ms "$line"))"
    eval "${1}_paint+=($(field paint_ms "$line"))"
    eval "${1}_rss+=($(field rss_kib "$line"))"
    eval "${1}_hwm+=($(field hwm_kib "$line"))"
}

bare_map=() bare_paint=() bare_rss=() bare_hwm=()
game_map=() game_paint=() game_rss=() game_hwm=()
before_map=() before_paint=() before_rss=() before_hwm=()
bare_sum=$(learn "$bin/bare_window")
game_sum=$(learn "$bin/quorvane")
[[ -n $before_bin ]] && before_sum=$(learn "$before_bin/quorvane")
for _ in $(seq "$runs"); do
    measure bare "$bin/bare_window" "$bare_sum"
    [[ -n $before_bin ]] && measure before "$before_bin/quorvane" "$before_sum"
    measure game "$bin/quorvane" "$game_sum"
done
[[ ${#bare_map[@]} -gt 0 && ${#game_map[@]} -gt 0 ]] || { echo "no launch was timed" >&2; exit 1; }

bare_map_ms=$(median_of "${bare_map[@]}") bare_paint_ms=$(median_of "${bare_paint[@]}")
report() { # label map-array paint-array rss-array hwm-array
    local -n maps=$2 paints=$3 rss=$4 hwm=$5
    local map paint
    map=$(median_of "${maps[@]}") paint=$(median_of "${paints[@]}")
    awk -v l="$1" -v m="$map" -v p="$paint" -v bm="$bare_map_ms" -v bp="$bare_paint_ms" \
        -v r="$(median_of "${rss[@]}")" -v h="$(median_of "${hwm[@]}")" -v n="${#maps[@]}" \
        'BEGIN { printf "%-16s %3d launches  mapped %6.1f ms (%.2fx)  first paint %6.1f ms (%.2fx)  resident %5.1f MiB  peak %5.1f MiB\n",
                 l, n, m, m / bm, p, p / bp, r / 1024, h / 1024 }'
}
echo "start-up on $(nproc) cores, session bus: $session_bus, medians, ratios to the bare window (goals: 1.25x, 36 MiB resident, 40 MiB peak):"
report "bare window" bare_map bare_paint bare_rss bare_hwm
[[ -n $before_bin ]] && report "earlier game" before_map before_paint before_rss before_hwm
report "game" game_map game_paint game_rss game_hwm
# The game once more under a private sound server, as on a desktop: the tune then plays, and what
# plays it counts in the memory.
if [[ ${STARTUP_BENCH_SOUND_SERVER:-1} == 1 ]]; then
    served_map=() served_paint=() served_rss=() served_hwm=()
    pulse_start "$work/pulse"
    for _ in $(seq "$runs"); do
        measure served "$bin/quorvane" "$game_sum"
    done
    pulse_stop
    [[ ${#served_map[@]} -gt 0 ]] && report "game, sound server" served_map served_paint served_rss served_hwm
fi
for name in "${!failures[@]}"; do echo "$name: ${failures[$name]} launches missed an event"; done
[[ ${STARTUP_BENCH_LAUNCH_ONLY:-0} == 1 ]] && exit 0

# Idle CPU: the CPU time of every thread of a process, in ns.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
percent() { awk -v ns="$1" -v s="$idle_seconds" 'BEGIN { printf "%.3f", ns / (s * 1e9) * 100 }'; }
idle_cpu() { # label
    local game_before server_before=0 game_after server_after=0
    game_before=$(cpu_ns "$pid")
    [[ -n ${pulse_pid:-} ]] && server_before=$(cpu_ns "$pulse_pid")
    sleep "$idle_seconds"
    game_after=$(cpu_ns "$pid")
    [[ -n ${pulse_pid:-} ]] && server_after=$(cpu_ns "$pulse_pid")
    if [[ -n ${pulse_pid:-} ]]; then
        printf 'idle CPU over %d s, %s: game %s %%, sound server %s %%\n' "$idle_seconds" "$1" \
            "$(percent $((game_after - game_before)))" "$(percent $((server_after - server_before)))"
    else
        printf 'idle CPU over %d s, %s: %s %% of a core\n' "$idle_seconds" "$1" \
            "$(percent $((game_after - game_before)))"
    fi
}
idle_runs() { # where
    "$bin/quorvane" >/dev/null 2>&1 &
    pid=$!
    local window
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Chess' 2>/dev/null | head -n1) && [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "the game's window did not show" >&2; exit 1; }
    sleep 2
    idle_cpu "players panel up, tune playing, $1"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 304)) $((Y + 193)) click 1 # Play: the person plays White
    xdotool mousemove $((X + 300)) $((Y + 12))
    sleep 1
    idle_cpu "a game waiting for the person's move, $1"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    pid=
}
both_loads() { # where
    idle_runs "$1, quiet"
    start_busy $((idle_seconds * 2 + 30))
    idle_runs "$1, every one of the $(nproc) cores busy"
    stop_busy
}
both_loads "no sound server"
if [[ ${STARTUP_BENCH_SOUND_SERVER:-1} == 1 ]]; then
    pulse_start "$work/pulse"
    both_loads "under a sound server"
    pulse_stop
fi
