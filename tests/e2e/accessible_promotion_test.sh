#!/usr/bin/env bash
# The promotion chooser as a screen reader reads it: the real game under a private Xvfb, a private
# D-Bus session and the accessibility bus, "Choose the promotion piece" on, two people at the
# board. A pawn dragged to the last rank gives the focus to the button "Queen" of a dialog
# "Promote the pawn" of four buttons, Queen, Rook, Bishop and Knight; Down gives it to the rook;
# N then makes the knight, and the status line's name tells the move.
#   accessible_promotion_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/accessibility_session.sh" accessible_promotion_test 60 "$@"

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    exit 1
}

mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nSom=0\nMusica=0\nPromocao=1\n' \
    >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
launch_game "$program"
click 304 193 # Play
printf '%s' 'k7/4P3/8/8/8/8/p7/4K3 w - - 0 1' | xclip -selection clipboard
sleep 0.3
xdotool windowfocus --sync "$window"
sleep 0.2
xdotool key ctrl+v
sleep 0.5

# A pop-up is no child of the application in the tree: a screen reader meets the chooser as the
# keyboard focus moves into it. watch_focus runs a command and prints, for each object that takes
# the focus meanwhile, its role and name, its parent's role and name and the names of the parent's
# children; then the status line's name.
watch_focus() { # command
    timeout 20 /usr/bin/python3 - "$app" "$1" <<'PY'
import subprocess, sys, time, pyatspi
from gi.repository import GLib
pid, command = int(sys.argv[1]), sys.argv[2]
def find(node, test, depth=0):
    if node is None or depth > 30:
        return None
    if test(node):
        return node
    if node.getRoleName() == "table":
        return None
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), test, depth + 1)
        if found:
            return found
    return None
def on_focus(event):
    if event.detail1 != 1 or event.source is None:
        return
    try:
        node, parent = event.source, event.source.parent
        names = [parent.getChildAtIndex(i).name for i in range(parent.childCount)]
        print("focus: %s %s in %s %s of %s" % (node.getRoleName(), node.name,
              parent.getRoleName(), parent.name, ",".join(names)), flush=True)
    except Exception as error:
        print("focus: unreadable", error, flush=True)
def act():
    subprocess.run(["bash", "-c", command], check=False)
    GLib.timeout_add(1500, stop)
    return False
def stop():
    pyatspi.Registry.stop()
    return False
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
GLib.timeout_add(300, act)
pyatspi.Registry.start()
desktop = pyatspi.Registry.getDesktop(0)
app = next((a for a in desktop if a is not None and a.get_process_id() == pid), None)
status = app and find(app, lambda n: n.getRoleName() == "label" and ": " in n.name
                      and n.name.split(": ")[0] in ("White", "Black"))
print("status:", status.name if status else "")
PY
}
export -f drag centre
export winx winy

watch_focus "drag e7 e8" >"$work/open.txt" || fail "watching the focus: $(cat "$work/open.txt")"
grep -qx "focus: push button Queen in dialog Promote the pawn of Queen,Rook,Bishop,Knight" \
    "$work/open.txt" || fail "the chooser as the focus showed it: $(cat "$work/open.txt")"
grep -qx "status: " "$work/open.txt" || fail "a move before the choice: $(cat "$work/open.txt")"

watch_focus "xdotool key Down" >"$work/down.txt" || fail "watching the focus: $(cat "$work/down.txt")"
grep -qx "focus: push button Rook in dialog Promote the pawn of Queen,Rook,Bishop,Knight" \
    "$work/down.txt" || fail "Down in the chooser: $(cat "$work/down.txt")"

watch_focus "xdotool key n" >"$work/after.txt" || fail "watching the focus: $(cat "$work/after.txt")"
grep -qx "status: White: pawn e7 to e8, promoted to knight" "$work/after.txt" \
    || fail "status line: $(cat "$work/after.txt")"
echo "accessible promotion chooser: ok"
