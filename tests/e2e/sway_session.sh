# Sourced by the tests that run the real game under a Wayland compositor: sway, headless, with its
# own runtime folder. sway refuses to run as root, so when the test runs as root, sway and the
# game run as nobody. It gives them:
#   sway_start PROGRAM  starts sway; returns 1 with the reason in $sway_missing when sway, the
#                       game's Wayland plugin or an unprivileged user to run them as is missing,
#                       or when sway does not start (its output is then in $sway_work/sway.log)
#   in_sway [NAME=VALUE...] COMMAND...
#                       runs a command in the session, as the session's user, with a bare
#                       environment: HOME, XDG_RUNTIME_DIR, WAYLAND_DISPLAY, SWAYSOCK,
#                       QT_QPA_PLATFORM=wayland and the given variables
#   in_sway_exec ... &  the same in the background: $! is the program's own id
#   $sway_work          the session's folder; its logs/ is the session user's to write
#   sway_stop           stops sway and the program whose id is in $sway_app, and removes the session's folder (safe to call twice and from
#                       an EXIT trap)

sway_work=''
sway_pid=''
sway_app=''
sway_missing=''
sway_as=()

sway_command() { # sets $command: the command line that runs "$@" in the session
    command=("${sway_as[@]}" env -i PATH=/usr/bin:/bin HOME="$sway_work/home"
        XDG_RUNTIME_DIR="$sway_work/runtime" XDG_CONFIG_HOME="$sway_work/home/.config")
    [[ -n ${sway_socket:-} ]] && command+=(WAYLAND_DISPLAY="$sway_socket" SWAYSOCK="$sway_ipc"
        QT_QPA_PLATFORM=wayland)
    command+=("$@")
}
in_sway() {
    local command
    sway_command "$@"
    "${command[@]}"
}
# The same for a program started in the background (in_sway_exec ... &): the background job
# becomes the program itself, so that $! is its id and a kill reaches it.
in_sway_exec() {
    local command
    sway_command "$@"
    exec "${command[@]}"
}

sway_start() {
    local program=$1 owner plugins
    command -v sway >/dev/null || { sway_missing="sway is not installed"; return 1; }
    command -v swaymsg >/dev/null || { sway_missing="swaymsg is not installed"; return 1; }
    plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null)
    if [[ -n $plugins ]] && ! ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1; then
        sway_missing="the Wayland platform plugin is not installed (qt6-wayland)"
        return 1
    fi
    owner=$(id -u):$(id -g)
    if [[ $(id -u) == 0 ]]; then
        command -v setpriv >/dev/null \
            || { sway_missing="no setpriv to run sway as an unprivileged user"; return 1; }
        sway_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        owner=65534:65534
    fi
    "${sway_as[@]}" test -x "$program" \
        || { sway_missing="the unprivileged user cannot run $program"; return 1; }

    sway_work=$(mktemp -d)
    chmod 755 "$sway_work"
    mkdir -m 0700 "$sway_work/runtime"
    mkdir "$sway_work/home" "$sway_work/logs"
    chown "$owner" "$sway_work/runtime" "$sway_work/home" "$sway_work/logs"
    printf 'xwayland disable\noutput HEADLESS-1 resolution 1024x768\n' >"$sway_work/sway.conf"
    sway_socket=''
    sway_ipc=''
    in_sway_exec WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$sway_work/sway.conf" >"$sway_work/logs/sway.log" 2>&1 &
    sway_pid=$!
    for _ in $(seq 100); do
        sway_socket=$(cd "$sway_work/runtime" && ls wayland-? 2>/dev/null | head -n1)
        sway_ipc=$(ls "$sway_work"/runtime/sway-ipc.*.sock 2>/dev/null | head -n1)
        [[ -n $sway_socket && -n $sway_ipc ]] && return 0
        kill -0 "$sway_pid" 2>/dev/null || break
        sleep 0.05
    done
    sway_missing="sway did not start"
    return 1
}

sway_stop() {
    [[ -n $sway_app ]] && kill "$sway_app" 2>/dev/null && wait "$sway_app" 2>/dev/null
    [[ -n $sway_pid ]] && kill "$sway_pid" 2>/dev/null && wait "$sway_pid" 2>/dev/null
    sway_app=''
    sway_pid=''
    [[ -n $sway_work ]] && rm -rf "$sway_work"
    sway_work=
    return 0
}
