# The start of the tests that read the game through the accessibility bus, sourced at their top:
#   source "$here/accessibility_session.sh" NAME SECONDS "$@"
# Skips the test (status 77) where the accessibility registry or python3-pyatspi is missing; runs
# the test again under a D-Bus session of its own, ended with it and the whole test bounded by
# SECONDS; then gives it a private Xvfb display (xvfb_session.sh, with its $work folder), the mouse
# and launch helpers (game_mouse.sh) and the registry on that bus, with Qt's bridge always on.
accessibility_launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $accessibility_launcher ]] || { echo "$1: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
    || { echo "$1: python3-pyatspi is not installed"; exit 77; }
if [[ -z ${QUORVANE_PRIVATE_BUS:-} ]]; then
    export QUORVANE_PRIVATE_BUS=1
    exec timeout "$2" dbus-run-session -- bash "$0" "${@:3}"
fi

source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"

"$accessibility_launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
start_xvfb 640x480
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
