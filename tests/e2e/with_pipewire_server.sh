#!/usr/bin/env bash
# Runs a command against a private PipeWire server (WirePlumber and pipewire-pulse, a null sink),
# stopped afterwards.
#   with_pipewire_server.sh COMMAND [ARGS...]   (exits 77, skipped, without the server programs)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/pipewire_server.sh"
pipewire_tools_present || exit 77
dir=$(mktemp -d)
trap 'pipewire_stop; rm -rf "$dir"' EXIT
pipewire_start "$dir" || exit 1
"$@"
