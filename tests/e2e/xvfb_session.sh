# Sourced by the scripts that run the real game under a display of their own (the end-to-end
# and install tests, the screenshots, the start-up benchmark). It gives them:
#   - $work, a temporary folder, removed at exit, with HOME, XDG_CONFIG_HOME and
#     XDG_RUNTIME_DIR inside it, so that nothing of the user's profile is read or written;
#   - start_xvfb WIDTHxHEIGHT: a private Xvfb on a free display number, exported as DISPLAY;
#   - start_busy SECONDS / stop_busy: one busy loop per core, each ended after SECONDS at the latest,
#     and ended by their ids (stop_busy is safe to call twice and from an EXIT trap);
#   - at exit the programs whose ids are in $app and $pid, and the Xvfb, are stopped.
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

busy=()
start_busy() {
    local _
    for _ in $(seq "$(nproc)"); do
        timeout "$1" sh -c 'while :; do :; done' &
        busy+=($!)
    done
}
stop_busy() {
    local p
    for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${busy[@]}"; do wait "$p" 2>/dev/null || true; done
    busy=()
}

xvfb_session_cleanup() {
    [[ -n ${app:-} ]] && kill "$app" 2>/dev/null
    [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null
    stop_busy
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
    return 0
}
trap xvfb_session_cleanup EXIT

# The server never resets: by default an X server resets itself when its last client leaves, and
# a program started in that moment (the next launch of a benchmark, a test's next program) finds
# no display and aborts in the toolkit's start-up, about once in thirty launches here.
start_xvfb() {
    exec 3<>"$work/displayfd"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    local i
    for i in $(seq 200); do
        [[ -s $work/displayfd ]] && break
        sleep 0.05
    done
    [[ -s $work/displayfd ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
    export DISPLAY=:$(head -n1 "$work/displayfd")
}
