# Sourced by bash tests that want a real sound server: a private PulseAudio server whose only
# output is a null sink named "rec", so that what a program plays can be recorded from its
# monitor. Nothing of the user's own server, profile or runtime folder is touched.
#   pulse_start DIR            starts the server with its runtime, home and socket in DIR (created
#                              when missing); exports PULSE_SERVER, XDG_RUNTIME_DIR and HOME for
#                              programs started afterwards; returns once the server answers
#   pulse_record_start FILE    records the sink's monitor into FILE (WAV) in the background
#   pulse_record_stop          ends the recording (the file is complete when it returns)
#   pulse_stop                 stops the recording and the server; safe to call twice and from
#                              an EXIT trap
# pulse_pid holds the server's process id while it runs; pulse_log names its log file.

pulse_pid=
pulse_record_pid=
pulse_log=

pulse_start() {
    local dir=$1 i
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    mkdir -p "$dir/home"
    mkdir -m 0700 -p "$dir/runtime"
    chmod 0700 "$dir/runtime"
    export HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime
    export PULSE_SERVER=unix:$dir/runtime/pulse-native
    unset PULSE_SINK PULSE_SOURCE
    cat >"$dir/pulse.pa" <<EOF
load-module module-null-sink sink_name=rec
set-default-sink rec
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/runtime/pulse-native
EOF
    pulse_log=$dir/pulse.log
    # No configuration of the machine's own: -n skips default.pa, the environment keeps the
    # client and daemon files out of the user's folders.
    PULSE_CONFIG_PATH=$dir PULSE_STATE_PATH=$dir/state PULSE_RUNTIME_PATH=$dir/runtime \
        pulseaudio -n -F "$dir/pulse.pa" --daemonize=no --exit-idle-time=-1 --system=no \
        --disallow-exit --disallow-module-loading=no --use-pid-file=no --log-target=stderr \
        --log-level=info >"$pulse_log" 2>&1 &
    pulse_pid=$!
    for i in $(seq 200); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "pulse_start: the sound server did not answer" >&2
    cat "$pulse_log" >&2
    pulse_stop
    return 1
}

pulse_record_start() {
    parec -d rec.monitor --file-format=wav --latency-msec=20 "$1" &
    pulse_record_pid=$!
    # The recording stream is up once the server lists it.
    local i
    for i in $(seq 100); do
        pactl list short source-outputs 2>/dev/null | grep -q . && return 0
        sleep 0.02
    done
    return 0
}

pulse_record_stop() {
    [[ -n $pulse_record_pid ]] || return 0
    kill -INT "$pulse_record_pid" 2>/dev/null
    wait "$pulse_record_pid" 2>/dev/null
    pulse_record_pid=
    return 0
}

pulse_stop() {
    pulse_record_stop
    if [[ -n $pulse_pid ]]; then
        kill "$pulse_pid" 2>/dev/null
        wait "$pulse_pid" 2>/dev/null
        pulse_pid=
    fi
    return 0
}
