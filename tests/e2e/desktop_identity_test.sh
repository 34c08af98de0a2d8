#!/usr/bin/env bash
# The desktop ties the game's windows to its menu entry, as a desktop looks for it:
#   x11      under X, the main window's WM_CLASS class is the entry's StartupWMClass;
#   wayland  under a Wayland compositor (sway, headless), every window the game makes gets the
#            entry's file name (without ".desktop") as its app_id, and the compositor lists the
#            main window with it.
# The entry itself must stay valid (desktop-file-validate).
#   desktop_identity_test.sh x11|wayland PROGRAM DESKTOP_ENTRY
# The Wayland case exits 77 (skipped), saying why, when sway, the game's Wayland plugin or a user
# to run them as (sway refuses to run as root) is missing, or when sway does not start
# (sway_session.sh).
set -uo pipefail
mode=$1
program=$2
entry=$3
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAILED: $*"
    for log in ${logs:-}; do
        [[ -f $log ]] && { echo "--- $log"; tail -n 40 "$log"; }
    done
    exit 1
}
skip() { echo "SKIP: $*"; exit 77; }

desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
id=$(basename "$entry" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wm_class ]] || fail "the entry names no StartupWMClass"

# ---- X11 -----------------------------------------------------------------------------------------
if [[ $mode == x11 ]]; then
    source "$here/xvfb_session.sh"
    logs=$work/app.log
    start_xvfb 1024x768 || fail "no display"
    "$program" >"$work/app.log" 2>&1 &
    app=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Chess' 2>/dev/null | head -n1)
        [[ -n $window ]] && break
        kill -0 "$app" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    [[ -n $window ]] || fail "no main window"
    class=$(xprop -id "$window" WM_CLASS)
    echo "   $class"
    # WM_CLASS(STRING) = "instance", "class"
    [[ $class =~ \"[^\"]*\",\ \"([^\"]*)\"$ ]] || fail "no WM_CLASS on the main window: $class"
    [[ ${BASH_REMATCH[1]} == "$wm_class" ]] \
        || fail "the window's class is ${BASH_REMATCH[1]}, the entry's StartupWMClass $wm_class"
    echo "desktop_identity_test x11: passed"
    exit 0
fi

# ---- Wayland -------------------------------------------------------------------------------------
[[ $mode == wayland ]] || fail "unknown case $mode"
source "$here/sway_session.sh"
trap sway_stop EXIT
if ! sway_start "$program"; then
    [[ -f $sway_work/logs/sway.log ]] && { echo "--- sway's output"; tail -n 20 "$sway_work/logs/sway.log"; }
    skip "$sway_missing"
fi
logs="$sway_work/logs/sway.log $sway_work/logs/app.log"

in_sway_exec WAYLAND_DEBUG=1 "$program" >"$sway_work/logs/app.log" 2>&1 &
sway_app=$!
tree=
for _ in $(seq 100); do
    tree=$(in_sway swaymsg -t get_tree 2>/dev/null)
    grep -q '"name": "Chess' <<<"$tree" && break
    kill -0 "$sway_app" 2>/dev/null || fail "the program ended"
    sleep 0.1
done
grep -q '"name": "Chess' <<<"$tree" || fail "the compositor lists no main window"
# The compositor's own view: the main window's app_id.
shown=$(python3 -c '
import json, sys
def walk(node):
    if (node.get("name") or "").startswith("Chess"):
        print(node.get("app_id"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' <<<"$tree")
echo "   the compositor lists the main window with app_id $shown"
[[ $shown == "$id" ]] || fail "the main window's app_id is $shown, the entry is $id.desktop"
# What the game asked for, window by window (the splash and the main window, at least).
mapfile -t asked < <(grep -o 'set_app_id("[^"]*")' "$sway_work/logs/app.log")
((${#asked[@]} >= 2)) || fail "the game set an app_id on ${#asked[@]} windows"
for a in "${asked[@]}"; do
    [[ $a == "set_app_id(\"$id\")" ]] || fail "a window of the game asked for $a"
done
echo "desktop_identity_test wayland: passed (${#asked[@]} windows)"
