#!/usr/bin/env bash
# The splash is seen on the screen, with its picture, before the main window comes: on a bare
# display, under a window manager (openbox), which maps a window only some milliseconds after the
# program asked for it, and under openbox with a compositor (picom; left out where it is not
# installed), the screen under the splash is read while it is up (splash_watch);
# under a Wayland compositor (sway, headless; left out where it cannot run) the compositor must
# have drawn the splash's picture before it goes. A few launches each; then the main window must
# come up as ever.
#   splash_test.sh PROGRAM SPLASH_WATCH SPLASH_PICTURE   (exits 77, skipped, without openbox)
set -uo pipefail
program=$1
watch=$2
picture=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
source "$here/xvfb_session.sh"

launches=3
fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    exit 1
}
stop_app() {
    [[ -n ${app:-} ]] || return 0
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
}

convert "$picture" -depth 8 "ppm:$work/splash.ppm" || fail "cannot read $picture"
start_xvfb 1024x768 || fail "no display"

# One launch: the watcher looks from before the program starts until it has seen the splash's
# picture on the screen, or the splash went without it.
launch_and_watch() { # what
    "$watch" "$work/splash.ppm" 10000 >"$work/watch.log" 2>&1 &
    local watcher=$! verdict
    for _ in $(seq 100); do
        grep -q '^ready' "$work/watch.log" && break
        sleep 0.05
    done
    grep -q '^ready' "$work/watch.log" || fail "$1: the watcher did not start"
    "$program" >"$work/app.log" 2>&1 &
    app=$!
    # The watcher gives its verdict within its own time limit.
    wait "$watcher"
    verdict=$(grep -E '^(seen|not seen|no splash)' "$work/watch.log")
    echo "   $1: $verdict"
    [[ $verdict == seen* ]] || { cat "$work/watch.log"; fail "$1: the splash was not seen"; }
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Chess' >/dev/null 2>&1 && break
        kill -0 "$app" 2>/dev/null || fail "$1: the program ended"
        sleep 0.1
    done
    xdotool search --onlyvisible --name '^Chess' >/dev/null 2>&1 \
        || fail "$1: no main window after the splash"
    stop_app
}

# ---- A bare display ------------------------------------------------------------------------------
echo "-- a bare display"
for n in $(seq "$launches"); do launch_and_watch "launch $n"; done

# ---- Under a window manager ----------------------------------------------------------------------
echo "-- openbox"
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
pid=$!
for _ in $(seq 100); do
    [[ -e $work/wm-ready ]] && break
    sleep 0.05
done
[[ -e $work/wm-ready ]] || { cat "$work/wm.log"; fail "openbox did not start"; }
for n in $(seq "$launches"); do launch_and_watch "launch $n"; done

# ---- Under a window manager with a compositor ----------------------------------------------------
# The compositor draws a window's picture on the screen itself, after the window has painted it.
echo "-- openbox with picom"
if command -v picom >/dev/null; then
    picom --backend xrender --config /dev/null --write-pid-path "$work/picom.pid" \
        >"$work/picom.log" 2>&1 &
    compositor=$!
    for _ in $(seq 100); do
        [[ -s $work/picom.pid ]] && break
        sleep 0.05
    done
    [[ -s $work/picom.pid ]] || { cat "$work/picom.log"; fail "picom did not start"; }
    for n in $(seq "$launches"); do launch_and_watch "launch $n"; done
    kill "$compositor"
    wait "$compositor" 2>/dev/null
else
    echo "   left out: picom is not installed"
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=

# ---- Under a Wayland compositor ------------------------------------------------------------------
# The compositor shows a picture at its next frame: its answer to the frame callback asked for
# with the picture must come before the splash goes. Left out, with a word, where sway cannot run.
echo "-- sway"
source "$here/sway_session.sh"
trap 'sway_stop; xvfb_session_cleanup' EXIT
if sway_start "$program"; then
    for n in $(seq "$launches"); do
        in_sway_exec WAYLAND_DEBUG=1 "$program" >"$sway_work/logs/app.log" 2>&1 &
        sway_app=$!
        for _ in $(seq 100); do
            grep -q 'set_title("Chess' "$sway_work/logs/app.log" && break
            kill -0 "$sway_app" 2>/dev/null || fail "launch $n under sway: the program ended"
            sleep 0.1
        done
        grep -q 'set_title("Chess' "$sway_work/logs/app.log" \
            || fail "launch $n under sway: no main window"
        verdict=$(python3 "$here/wayland_splash_shown.py" "$sway_work/logs/app.log")
        status=$?
        echo "   launch $n: $verdict"
        ((status == 0)) || fail "launch $n under sway: the splash was not seen"
        kill "$sway_app"
        wait "$sway_app" 2>/dev/null
        sway_app=
    done
else
    echo "   left out: $sway_missing"
fi
echo "splash_test: passed"
