#!/usr/bin/env bash
# The real game under Xvfb given paths that are no files: a named pipe nobody writes to, endless
# devices and a folder as the game file named on the command line, and a named pipe as the
# settings file. Each time the message comes up at once, the memory stays small, and once the
# message is closed the game window is there and the program still answers. A program that waits
# on the path or reads it without end shows no message within the time and fails.
#   odd_files_test.sh QUORVANE
# With ODD_FILES_SHOTS set to a folder, a screenshot of each message is saved there.
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
start_xvfb 1024x768
mkfifo "$work/game.pgn"
mkdir "$work/games.pgn"
failures=0
# The most memory the game may hold with the message up, in KiB.
largest_rss=$((300 * 1024))

window_up() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Waits up to $1 seconds for a window named like $2; fails at once if the program ended.
wait_window() {
    local end=$((SECONDS + $1))
    until window_up "$2"; do
        kill -0 "$app" 2>/dev/null || return 1
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# row NAME SETTINGS_PIPE(0/1) ARGUMENT...
row() {
    local name=$1 settings_pipe=$2 problem=""
    shift 2
    rm -rf "$XDG_CONFIG_HOME/Quorvane"
    mkdir -p "$XDG_CONFIG_HOME/Quorvane"
    ((settings_pipe)) && mkfifo "$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
    "$game" "$@" >"$work/out" 2>&1 &
    app=$!
    if ! wait_window 15 '^Quorvane$'; then
        problem="no message within 15 s"
    else
        sleep 0.5
        import -window root "$work/shot.png" 2>/dev/null
        [[ -n ${ODD_FILES_SHOTS:-} ]] && cp "$work/shot.png" "$ODD_FILES_SHOTS/${name// /-}.png"
        local rss
        rss=$(rss_kib "$app")
        ((rss <= largest_rss)) || problem+=" $rss KiB resident with the message up"
        # Without a window manager the keyboard goes where the focus is put.
        local message
        for message in $(xdotool search --onlyvisible --name '^Quorvane$'); do
            xdotool windowfocus "$message" key Return 2>/dev/null
        done
        local end=$((SECONDS + 10))
        while window_up '^Quorvane$' && ((SECONDS < end)); do sleep 0.1; done
        window_up '^Quorvane$' && problem+=" the message did not close"
        wait_window 10 '^Chess' || problem+=" no game window after the message"
        sleep 0.5
        kill -0 "$app" 2>/dev/null || problem+=" the program ended"
    fi
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
    if [[ -n $problem ]]; then
        echo "FAILED: $name:$problem"
        ((failures++))
    else
        echo "ok: $name"
    fi
}

row "game file a named pipe nobody writes" 0 "$work/game.pgn"
row "game file endless zeros" 0 /dev/zero
row "game file endless random bytes" 0 /dev/urandom
row "game file a folder" 0 "$work/games.pgn"
row "settings file a named pipe nobody writes" 1

((failures == 0)) || { echo "odd_files_test: $failures rows failed"; exit 1; }
echo "odd_files_test: passed"
