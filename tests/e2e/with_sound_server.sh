#!/usr/bin/env bash
# Runs a command against a private PulseAudio server (a null sink), stopped afterwards.
#   with_sound_server.sh COMMAND [ARGS...]   (exits 77, skipped, without the server programs)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$here/pulse_server.sh"
dir=$(mktemp -d)
trap 'pulse_stop; rm -rf "$dir"' EXIT
pulse_start "$dir" || exit 1
"$@"
