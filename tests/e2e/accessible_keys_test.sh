#!/usr/bin/env bash
# A whole game played with keys alone, as a blind player would, through the real game under a
# private Xvfb, a private D-Bus session and the accessibility bus: Return plays, moves are typed
# ("e4", "Bc4") or walked with the arrows and put down with Space, a refused move is said so,
# the scholar's mate ends it, Ctrl+Z takes the mate back and Ctrl+S saves the game into a slot. A
# listener on the bus writes down what a screen reader hears: the status line's name once per
# move, the cell the cursor is on.
#   accessible_keys_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/accessibility_session.sh" accessible_keys_test 80 "$@"

fail() {
    echo "FAILED: $*"
    [[ -f $work/heard.txt ]] && { echo "--- heard"; cat "$work/heard.txt"; }
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    exit 1
}

# Two people, no music, no sounds.
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nSom=0\nMusica=0\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"

launch_game "$program"

# The listener, as a screen reader: every name change of a label (the name it reads on hearing
# of it) and every cell or control that takes the focus, one line each, as they come.
timeout 60 /usr/bin/python3 -u - "$app" "$work/heard.txt" <<'PY' &
import sys, pyatspi
pid = int(sys.argv[1])
out = open(sys.argv[2], "w", buffering=1)
def ours(e):
    try:
        return e.source is not None and e.source.get_process_id() == pid
    except Exception:
        return False
def on_name(e):
    if ours(e) and e.source.getRoleName() == "label":
        out.write("said: %s\n" % e.source.name)
def on_focus(e):
    if ours(e) and e.detail1 == 1:
        out.write("focus: %s: %s\n" % (e.source.getRoleName(), e.source.name))
pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
out.write("listening\n")
pyatspi.Registry.start()
PY
listener=$!
trap 'kill "$listener" 2>/dev/null; xvfb_session_cleanup' EXIT
names() { sed -n 's/^said: //p' "$work/heard.txt" 2>/dev/null; }
said() { names | grep -qxF -- "$1"; }
said_like() { names | grep -q -- "$1"; }
heard() { grep -qxF -- "$1" "$work/heard.txt" 2>/dev/null; }
wait_for 15 "the listener" heard listening
sleep 0.5

xdotool windowfocus --sync "$window"
sleep 0.3
key() { xdotool key "$@"; sleep 0.15; }
typed() { xdotool type --delay 40 "$1"; sleep 0.1; key Return; }

key Return # Play: the board takes the keys, its cursor on e2
wait_for 5 "the cursor's cell" heard "focus: table cell: e2, white pawn"
# The board is told focused first and the cell last, where a screen reader stays.
[[ $(grep '^focus:' "$work/heard.txt" | tail -1) == "focus: table cell: e2, white pawn" ]] \
    || fail "the focus did not end on the cursor's cell"

typed e4
wait_for 5 "White's first move" said "White: pawn e2 to e4"
typed e5
wait_for 5 "Black's first move" said "Black: pawn e7 to e5"
typed e5 # the white pawn on e4 cannot go there
wait_for 5 "the refusal" said_like '^e5 is not legal: .'

typed Bc4
wait_for 5 "the bishop" said "White: bishop f1 to c4"
typed Nc6
wait_for 5 "the knight" said "Black: knight b8 to c6"
typed Qh5
wait_for 5 "the queen" said "White: queen d1 to h5"

# Black's knight walked with the arrows: from e2 up to e8, right to g8, Space; to f6, Space.
key Up Up Up Up Up Up Right Right
wait_for 5 "the cursor on g8" heard "focus: table cell: g8, black knight"
key space Left Down Down
wait_for 5 "the cursor on f6" heard "focus: table cell: f6, empty"
key space
wait_for 5 "the knight to f6" said "Black: knight g8 to f6"

typed Qxf7
wait_for 5 "the mate" said "White: queen h5 takes f7, checkmate. White wins."

# Ctrl+Z takes the mate back (between two people, one half-move) and Tab finds the board, first
# in the order, again, on the square the cursor was on.
mark=$(wc -l <"$work/heard.txt")
key ctrl+z
key Tab
heard_since() { tail -n +$((mark + 1)) "$work/heard.txt" | grep -qxF -- "$1"; }
wait_for 5 "the board again after the take back" heard_since "focus: table cell: f6, black knight"

# Each move was said once (the first may be read twice: the line's change before it is heard late,
# when the line already tells the move), and the clock's ticks never.
for line in "Black: pawn e7 to e5" "Black: knight g8 to f6" "White: queen h5 takes f7, checkmate. White wins."; do
    n=$(names | grep -cxF -- "$line" || true)
    ((n == 1)) || fail "\"$line\" was said $n times"
done
! said_like '^Hs' || fail "the clock's ticks were said"
! grep -q '^focus: list item' "$work/heard.txt" || fail "the move list took the focus"

# And saved with the keys alone: Ctrl+S, the first slot chosen with Down and Return, a title typed.
window_up() { xwininfo -root -tree 2>/dev/null | grep -qF " $1+"; }
query_up() { xdotool search --onlyvisible --name '^Salvar' >/dev/null 2>&1; }
saved=$XDG_CONFIG_HOME/Quorvane/quorvane.sav
key ctrl+s
wait_for 10 "the save dialog" window_up 217x297
sleep 0.3
key Down Return
wait_for 10 "the title query" query_up
sleep 0.3
key ctrl+a
xdotool type --delay 30 "Keys only"
key Return
wait_for 10 "the game saved into the first slot" grep -qx 'Game0=Keys only' "$saved"
echo "accessible keys: ok"
