#!/usr/bin/env bash
# The desktop ties the game's windows to its menu entry, as a desktop looks for it:
#   x11      under X, the main window's WM_CLASS class is the entry's StartupWMClass;
#   wayland  under a Wayland compositor (sway, headless), every window the game makes gets the
#            entry's file name (without ".desktop") as its app_id, and the compositor lists the
#            main window with it.
# The entry itself must stay valid (desktop-file-validate).
#   desktop_identity_test.sh x11|wayland PROGRAM DESKTOP_ENTRY
# The Wayland case exits 77 (skipped), saying why, when sway, the game's Wayland plugin or a user
# to run them as (sway refuses to run as root) is missing, or when sway does not start.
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
command -v sway >/dev/null || skip "sway is not installed"
command -v swaymsg >/dev/null || skip "swaymsg is not installed"
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null)
[[ -z $plugins ]] || ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 \
    || skip "the Wayland platform plugin is not installed (qt6-wayland)"

# sway and the game run as an unprivileged user: as nobody when this runs as root.
as_user=()
owner=$(id -u):$(id -g)
if [[ $(id -u) == 0 ]]; then
    command -v setpriv >/dev/null || skip "no setpriv to run sway as an unprivileged user"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    owner=65534:65534
fi
"${as_user[@]}" test -x "$program" || skip "the unprivileged user cannot run $program"

work=$(mktemp -d)
chmod 755 "$work"
sway_pid= app=
cleanup() {
    [[ -n $app ]] && kill "$app" 2>/dev/null
    [[ -n $sway_pid ]] && kill "$sway_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 0700 "$work/runtime"
mkdir "$work/home" "$work/logs"
chown "$owner" "$work/runtime" "$work/home" "$work/logs"
logs="$work/logs/sway.log $work/logs/app.log"
printf 'xwayland disable\noutput HEADLESS-1 resolution 1024x768\n' >"$work/sway.conf"
in_session() {
    "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/home/.config" "$@"
}

in_session WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >"$work/logs/sway.log" 2>&1 &
sway_pid=$!
socket=
for _ in $(seq 100); do
    socket=$(cd "$work/runtime" && ls wayland-? 2>/dev/null | head -n1)
    ipc=$(ls "$work/runtime"/sway-ipc.*.sock 2>/dev/null | head -n1)
    [[ -n $socket && -n $ipc ]] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ -z $socket || -z $ipc ]]; then
    echo "--- sway's output"
    tail -n 20 "$work/logs/sway.log"
    skip "sway did not start"
fi

in_session WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" \
    >"$work/logs/app.log" 2>&1 &
app=$!
tree=
for _ in $(seq 100); do
    tree=$(in_session SWAYSOCK="$ipc" swaymsg -t get_tree 2>/dev/null)
    grep -q '"name": "Chess' <<<"$tree" && break
    kill -0 "$app" 2>/dev/null || fail "the program ended"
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
mapfile -t asked < <(grep -o 'set_app_id("[^"]*")' "$work/logs/app.log")
((${#asked[@]} >= 2)) || fail "the game set an app_id on ${#asked[@]} windows"
for a in "${asked[@]}"; do
    [[ $a == "set_app_id(\"$id\")" ]] || fail "a window of the game asked for $a"
done
echo "desktop_identity_test wayland: passed (${#asked[@]} windows)"
