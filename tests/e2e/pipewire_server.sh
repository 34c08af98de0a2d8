# Sourced by the tests that play through the sound server Debian 12's desktop runs: PipeWire with
# WirePlumber and its PulseAudio face (pipewire-pulse), all private to the test. It gives them:
#   pipewire_start DIR    a session bus, PipeWire with one null sink, "rec", WirePlumber and
#                         pipewire-pulse, whose runtime, home and configuration are inside DIR;
#                         PULSE_SERVER, XDG_RUNTIME_DIR, XDG_CONFIG_HOME, HOME and
#                         DBUS_SESSION_BUS_ADDRESS are exported for the programs started
#                         afterwards. Returns once the sink is the default one.
#   pipewire_stop_server  stops the three servers (not the bus), as an upgrade does
#   pipewire_start_server starts them again
#   pipewire_stop         stops everything started here; safe to call twice and from an EXIT trap
#   pulse_record_start FILE.wav / pulse_record_stop, as for PulseAudio (pulse_server.sh)
# Only the processes started here are ended, by their ids.
source "$(dirname "${BASH_SOURCE[0]}")/pulse_server.sh"

pipewire_dir=
pipewire_bus_pid=
pipewire_pids=()

pipewire_tools_present() {
    local tool
    for tool in pipewire wireplumber pipewire-pulse dbus-daemon pactl parec; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; return 1; }
    done
}

pipewire_start() {
    pipewire_dir=$1
    mkdir -p "$pipewire_dir/home" "$pipewire_dir/config/pipewire/pipewire.conf.d"
    mkdir -m 0700 -p "$pipewire_dir/runtime"
    export HOME=$pipewire_dir/home XDG_RUNTIME_DIR=$pipewire_dir/runtime
    export XDG_CONFIG_HOME=$pipewire_dir/config
    export PULSE_SERVER=unix:$pipewire_dir/runtime/pulse/native
    unset PIPEWIRE_REMOTE PULSE_CLIENTCONFIG
    cat >"$pipewire_dir/config/pipewire/pipewire.conf.d/10-rec.conf" <<'EOF'
context.objects = [
    { factory = adapter
      args = { factory.name = support.null-audio-sink node.name = "rec"
               media.class = "Audio/Sink" object.linger = true audio.position = [ FL FR ] } }
]
EOF
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$pipewire_dir/runtime/bus" \
        >"$pipewire_dir/dbus.log" 2>&1 &
    pipewire_bus_pid=$!
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$pipewire_dir/runtime/bus
    local i
    for i in $(seq 100); do
        [[ -S $pipewire_dir/runtime/bus ]] && break
        sleep 0.05
    done
    pipewire_start_server
}

pipewire_start_server() {
    pipewire >>"$pipewire_dir/pipewire.log" 2>&1 &
    pipewire_pids+=($!)
    local i
    for i in $(seq 100); do
        [[ -S $pipewire_dir/runtime/pipewire-0 ]] && break
        sleep 0.05
    done
    wireplumber >>"$pipewire_dir/wireplumber.log" 2>&1 &
    pipewire_pids+=($!)
    pipewire-pulse >>"$pipewire_dir/pipewire-pulse.log" 2>&1 &
    pipewire_pids+=($!)
    for i in $(seq 200); do
        if pactl list short sinks 2>/dev/null | grep -q $'\trec\t'; then
            pactl set-default-sink rec 2>/dev/null
            [[ $(pactl get-default-sink 2>/dev/null) == rec ]] && return 0
        fi
        sleep 0.05
    done
    echo "the private PipeWire server did not start"
    tail -n 20 "$pipewire_dir"/*.log 2>/dev/null
    return 1
}

pipewire_stop_server() {
    local pid
    for pid in "${pipewire_pids[@]}"; do
        stop_server_process "$pid"
    done
    pipewire_pids=()
    return 0
}

pipewire_stop() {
    pulse_record_stop
    pipewire_stop_server
    if [[ -n $pipewire_bus_pid ]]; then
        kill "$pipewire_bus_pid" 2>/dev/null || true
        wait "$pipewire_bus_pid" 2>/dev/null || true
        pipewire_bus_pid=
    fi
    return 0
}
