# Sourced by the tests that play the real game with the mouse under Xvfb. The main window stands at
# (winx, winy) on the screen (4, 2 on a 640 x 480 screen); the board's origin in it is (9, 22), a
# border of 24, squares of 48. The test defines fail MESSAGE. It gives them:
#   wait_for SECONDS WHAT COMMAND...   polls the command every 0.1 s until it succeeds, else fails
#   click X Y                          a click at a place in window coordinates
#   centre SQUARE                      a square such as e2 -> "x y" in window coordinates
#   drag FROM TO                       a piece dragged from one square to another
#   about_box_up                       whether the about box is on the screen
#   clock_ticks SECONDS WHAT           the clock line at the window's foot changes within the
#                                      time, else fails
#   launch_game PROGRAM [ARGS...]      starts the game (its output in $work/app.log) and waits for
#                                      its main window; sets app and window
#   first_sound_opens_module PROGRAM MODULE
#                                      starts the game, checks it is the only window, plays e2-e4 as
#                                      White and waits until the sound output module at MODULE is
#                                      loaded with no "no sounds" line; then ends the game

winx=4 winy=2

wait_for() {
    local limit=$1 what=$2
    shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < end)) || fail "timed out waiting for $what"
        sleep 0.1
    done
}

click() {
    xdotool mousemove $((winx + $1)) $((winy + $2))
    sleep 0.1
    xdotool click 1
    sleep 0.2
}

centre() {
    local f=$(($(printf '%d' "'${1:0:1}") - 96)) r=${1:1:1}
    echo $((9 + 24 + (f - 1) * 48 + 24)) $((22 + 24 + (8 - r) * 48 + 24))
}

# The moves go in small steps with pauses: chained moves would be coalesced.
drag() {
    local x1 y1 x2 y2 i
    read -r x1 y1 < <(centre "$1")
    read -r x2 y2 < <(centre "$2")
    xdotool mousemove $((winx + x1)) $((winy + y1))
    sleep 0.1
    xdotool mousedown 1
    sleep 0.05
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((winx + x1 + (x2 - x1) * i / 6)) $((winy + y1 + (y2 - y1) * i / 6))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.2
}

about_box_up() { xwininfo -root -tree 2>/dev/null | grep -q ' 257x225+'; }

clock_shot() { import -window root -crop "153x13+$((winx + 440))+$((winy + 349))" "$1"; }
clock_moved() {
    clock_shot "$work/clock-now.png"
    [[ $(compare -metric AE "$work/clock-then.png" "$work/clock-now.png" null: 2>&1 || true) != 0 ]]
}
clock_ticks() {
    clock_shot "$work/clock-then.png"
    wait_for "$1" "$2" clock_moved
}

launch_game() {
    "$@" >"$work/app.log" 2>&1 &
    app=$!
    local end=$((SECONDS + 30))
    until xdotool search --onlyvisible --name '^Chess' >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "the main window did not appear"
        kill -0 "$app" 2>/dev/null || fail "the program ended at start-up"
        sleep 0.1
    done
    window=$(xdotool search --onlyvisible --name '^Chess' | head -n1)
    sleep 0.5
}

first_sound_opens_module() {
    local program=$1 module=$2
    launch_game "$program"
    local windows
    windows=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
    ((windows == 1)) || fail "$windows windows are up: a message box came up at start-up"
    click 304 193 # Play: the person plays White
    drag e2 e4
    module_loaded() { grep -q "$module" "/proc/$app/maps"; }
    wait_for 10 "the sound output module" module_loaded
    ! grep -q "no sounds" "$work/app.log" || fail "the sound output module was not found"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}
