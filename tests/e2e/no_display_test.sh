#!/usr/bin/env bash
# Started without a display, the game prints one clear line and exits with status 1 (no abort,
# no core dump); likewise with a display that cannot be reached.
set -u
program=$1
fail() { echo "FAILED: $*"; exit 1; }
for display in "" ":9999"; do
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" \
        XDG_RUNTIME_DIR="$(mktemp -d)" "$program" 2>&1)
    status=$?
    ((status == 1)) || fail "DISPLAY='$display': status $status, output: $output"
    lines=$(printf '%s\n' "$output" | grep -c .)
    ((lines == 1)) || fail "DISPLAY='$display': $lines lines: $output"
    echo "DISPLAY='$display': $output"
done
echo "no_display_test: passed"
