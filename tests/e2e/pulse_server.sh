# Sourced by the tests that play through a real sound server. It gives them:
#   pulse_start DIR             a private PulseAudio server with one null sink, "rec", whose
#                               runtime, home and socket are inside DIR; PULSE_SERVER,
#                               XDG_RUNTIME_DIR and HOME are exported for the programs started
#                               afterwards. Returns once the server answers.
#   pulse_record_start FILE.wav records what reaches the sink (its monitor) into FILE.wav, in the
#                               background
#   pulse_record_stop           ends the recording and completes the file
#   pulse_stop                  stops everything started here and leaves nothing behind; safe to
#                               call twice and from an EXIT trap
# The server's log (with every stream's opening and closing) is $pulse_log; pulse_pid holds the
# server's process id while it runs.
# The sink never rewinds: a sink that rewinds to mix a new stream in at once has already handed
# the earlier, silent version of those samples to its monitor, so the start of a sound would be
# missing from the recording although a listener hears it.

pulse_dir=
pulse_pid=
pulse_log=
pulse_record_pid=

pulse_start() {
    pulse_dir=$1
    pulse_log=$pulse_dir/pulse.log
    mkdir -p "$pulse_dir/home"
    mkdir -m 0700 -p "$pulse_dir/runtime"
    export HOME=$pulse_dir/home XDG_RUNTIME_DIR=$pulse_dir/runtime
    export PULSE_SERVER=unix:$pulse_dir/runtime/native
    # No configuration of the user's or the system's is read: only this script's.
    cat >"$pulse_dir/server.pa" <<EOF
load-module module-null-sink sink_name=rec norewinds=1
set-default-sink rec
load-module module-native-protocol-unix auth-anonymous=1 socket=$pulse_dir/runtime/native
EOF
    printf 'autospawn = no\n' >"$pulse_dir/client.conf"
    export PULSE_CLIENTCONFIG=$pulse_dir/client.conf
    pulseaudio -n -F "$pulse_dir/server.pa" --daemonize=no --exit-idle-time=-1 --system=no \
        --disallow-exit --use-pid-file=no --log-target=file:"$pulse_dir/pulse.log" \
        --log-level=info >/dev/null 2>&1 &
    pulse_pid=$!
    local i
    for i in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "the private PulseAudio server did not start"
    cat "$pulse_dir/pulse.log" 2>/dev/null
    return 1
}

pulse_record_start() {
    parec -d rec.monitor --file-format=wav --latency-msec=100 "$1" &
    pulse_record_pid=$!
    # Until samples reach the file, a sound would not be captured. On a machine whose every core
    # is busy the first samples may take seconds.
    local i
    for i in $(seq 300); do
        (($(stat -c %s "$1" 2>/dev/null || echo 0) > 4096)) && return 0
        sleep 0.05
    done
    echo "the recording did not start"
    return 1
}

pulse_record_stop() {
    [[ -n $pulse_record_pid ]] || return 0
    # parec completes the file's header when it is interrupted.
    kill -INT "$pulse_record_pid" 2>/dev/null || true
    wait "$pulse_record_pid" 2>/dev/null || true
    pulse_record_pid=
    return 0
}

# Safe under set -e: a server or recording that is already gone is no error.
# Ends a server started here: asked first, killed after five seconds. One that a test has stopped
# (SIGSTOP) is woken so that it can hear the request.
stop_server_process() {
    kill -CONT "$1" 2>/dev/null || true
    kill "$1" 2>/dev/null || true
    local i
    for i in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

pulse_stop() {
    pulse_record_stop
    if [[ -n $pulse_pid ]]; then
        stop_server_process "$pulse_pid"
        pulse_pid=
    fi
    return 0
}
