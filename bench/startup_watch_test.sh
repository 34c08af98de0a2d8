#!/usr/bin/env bash
# The start-up watch times the window it is told of and the frame in which it is drawn: a small
# window shown first is not taken for it, a window that shows grey and is drawn later is painted
# only then, and a window that never shows is told as missing.
#   startup_watch_test.sh STARTUP_WATCH LATE_PAINT_WINDOW
set -euo pipefail
watch=$1 program=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/xvfb_session.sh"
start_xvfb 800x600
# No session bus to start for each launch: the figures here are about the watch.
export DBUS_SESSION_BUS_ADDRESS=disabled:

field() { tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"; }
fail() { echo "FAIL: $*"; exit 1; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

decoy_ms=300 paint_ms=400
# Learnt: the content that settles is the red one, drawn PAINT_MS after the map.
learnt=$("$watch" --size 633x457 --settle 500 --memory-at 0 -- "$program" "$decoy_ms" "$paint_ms") ||
    fail "learning launch: $learnt"
echo "learnt: $learnt"
at_least "$(field map_ms "$learnt")" "$decoy_ms" || fail "the small window was taken for the window"
at_least "$(field paint_ms "$learnt")" "$(awk -v m="$(field map_ms "$learnt")" -v p="$paint_ms" \
    'BEGIN { print m + p }')" || fail "the grey frame was taken for the drawn one"
reference=$(field checksum "$learnt")

# Timed against that content.
line=$("$watch" --size 633x457 --reference "$reference" --memory-at 0 -- \
    "$program" "$decoy_ms" "$paint_ms") || fail "timed launch: $line"
echo "timed: $line"
at_least "$(field paint_ms "$line")" "$(awk -v m="$(field map_ms "$line")" -v p="$paint_ms" \
    'BEGIN { print m + p }')" || fail "painted before the drawing"

# A region's own checksum: learnt and then timed in that region.
learnt=$("$watch" --size 633x457 --region 33,46,384,384 --settle 500 --memory-at 0 -- \
    "$program" 0 "$paint_ms") || fail "learning a region: $learnt"
line=$("$watch" --size 633x457 --region 33,46,384,384 --reference "$(field checksum "$learnt")" \
    --memory-at 0 -- "$program" 0 "$paint_ms") || fail "timing a region: $line"
echo "region: $line"
at_least "$(field paint_ms "$line")" "$(awk -v m="$(field map_ms "$line")" -v p="$paint_ms" \
    'BEGIN { print m + p }')" || fail "the region painted before the drawing"
[[ $(field rss_kib "$line") -gt 0 ]] || fail "no resident memory read"

# A window that never shows: told, within the time allowed.
if line=$("$watch" --size 633x457 --timeout 1500 -- "$program" 0 0 NEVER); then
    fail "a window that never showed was timed: $line"
fi
echo "never: $line"
[[ $(field map_ms "$line") == none && $(field paint_ms "$line") == none ]] || fail "not told: $line"
echo PASS
