#!/usr/bin/env bash
# Drives the real program under Xvfb: two moves dragged with the mouse, the computer's two
# replies, then a screenshot of the window compared with the stored reference.
#   board_window_test.sh PROGRAM [--update]   (--update writes a new reference)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
reference=$here/reference/board-after-two-moves.png
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"

cleanup() {
    [[ -n ${app:-} ]] && kill "$app" 2>/dev/null || true
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number from Xvfb itself.
exec 3<> "$work/displayfd" || true
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $work/displayfd ]] && break
    sleep 0.05
done
export DISPLAY=:$(head -n1 "$work/displayfd")

"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n1)
sleep 0.5

# Square centres on the initial geometry: origin 24, squares of 40.
centre() { # file(a..h) rank(1..8)
    local f=$(( $(printf '%d' "'$1") - 96 )) r=$2
    echo $(( 24 + (f - 1) * 40 + 20 )) $(( 24 + (8 - r) * 40 + 20 ))
}
drag() { # from to, like e2 e4
    read -r x1 y1 < <(centre "${1:0:1}" "${1:1:1}")
    read -r x2 y2 < <(centre "${2:0:1}" "${2:1:1}")
    xdotool mousemove --window "$window" "$x1" "$y1"; sleep 0.1
    xdotool mousedown 1; sleep 0.05
    for i in 1 2 3 4 5 6; do
        xdotool mousemove --window "$window" $(( x1 + (x2 - x1) * i / 6 )) $(( y1 + (y2 - y1) * i / 6 ))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 1.5 # the computer's reply and its slide
}
drag e2 e4
drag d2 d4
xdotool mousemove 600 400; sleep 0.3

eval "$(xdotool getwindowgeometry --shell "$window")"
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shot.png"
if [[ ${2:-} == --update ]]; then
    cp "$work/shot.png" "$reference"
    echo "reference written: $reference"
    exit 0
fi
kill -0 "$app" || { echo "the program ended early"; cat "$work/app.log"; exit 1; }

# Pixels that differ by more than 10 % count; up to 1 % of them may (font rendering).
differing=$(compare -metric AE -fuzz 10% "$reference" "$work/shot.png" null: 2>&1 || true)
total=$(( WIDTH * HEIGHT ))
echo "differing pixels: $differing of $total"
if [[ ! $differing =~ ^[0-9]+$ ]] || (( differing * 100 > total )); then
    cp "$work/shot.png" "${TMPDIR:-/tmp}/quorvane-board-window-actual.png"
    echo "screenshot differs from the reference; saved as ${TMPDIR:-/tmp}/quorvane-board-window-actual.png"
    exit 1
fi
