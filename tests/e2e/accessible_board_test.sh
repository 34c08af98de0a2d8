#!/usr/bin/env bash
# The board as a screen reader reads it: the real game under a private Xvfb, a private D-Bus
# session and the accessibility bus; the tree is read through AT-SPI. The board is a table of 64
# cells named by square and piece, its name says whose turn it is, and after a move dragged with
# the mouse the status line's name tells the move. The players panel's list boxes are labelled by
# what they choose, and the move list is named.
#   accessible_board_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/accessibility_session.sh" accessible_board_test 60 "$@"

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    exit 1
}

launch_game "$program"

# read_tree: the board's name, its cell count and every cell's name, then the status line's name.
read_tree() {
    timeout 20 /usr/bin/python3 - "$app" <<'PY'
import sys, time, pyatspi
pid = int(sys.argv[1])
def find(node, test, depth=0):
    if node is None or depth > 30:
        return None
    if test(node):
        return node
    for i in range(node.childCount):
        if node.getRoleName() == "table":
            break
        found = find(node.getChildAtIndex(i), test, depth + 1)
        if found:
            return found
    return None
app = None
for _ in range(100):
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a is not None and a.get_process_id() == pid), None)
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    print("no application")
    sys.exit(1)
board = find(app, lambda n: n.getRoleName() == "table" and n.name.startswith("Chess board"))
if board is None:
    print("no board")
    sys.exit(1)
print("board:", board.name)
print("cells:", board.childCount)
table = board.queryTable()
print("rows:", table.nRows, "columns:", table.nColumns)
for i in range(board.childCount):
    print("cell:", board.getChildAtIndex(i).name)
for box in ("Black", "White", "Difficulty: ", "Skin:"):
    labelled = find(app, lambda n: n.getRoleName() == "combo box" and any(
        r.getRelationType() == pyatspi.RELATION_LABELLED_BY and r.getTarget(0).name == box
        for r in n.getRelationSet()))
    print("list box labelled:", box if labelled else "(none)")
moves = find(app, lambda n: n.getRoleName() == "list" and n.name == "Move list")
print("move list:", moves.name if moves else "(none)")
status = find(app, lambda n: n.getRoleName() == "label" and ": " in n.name
              and n.name.split(": ")[0] in ("White", "Black"))
print("status:", status.name if status else "")
PY
}

read_tree >"$work/before.txt" || fail "reading the tree: $(cat "$work/before.txt")"
grep -qx "board: Chess board, White to move" "$work/before.txt" || fail "board name: $(head -1 "$work/before.txt")"
grep -qx "cells: 64" "$work/before.txt" || fail "not 64 cells"
grep -qx "rows: 8 columns: 8" "$work/before.txt" || fail "not an 8 x 8 table"
for cell in "a8, black rook" "e1, white king" "e2, white pawn" "d5, empty"; do
    grep -qx "cell: $cell" "$work/before.txt" || fail "no cell \"$cell\""
done
[[ $(sed -n 4p "$work/before.txt") == "cell: a8, black rook" ]] || fail "the first cell is not a8"
for box in "Black" "White" "Difficulty: " "Skin:"; do
    grep -qx "list box labelled: $box" "$work/before.txt" || fail "no list box labelled \"$box\""
done
grep -qx "move list: Move list" "$work/before.txt" || fail "the move list has no name"

click 304 193 # Play: the person plays White
drag e2 e4
sleep 1
read_tree >"$work/after.txt" || fail "reading the tree after the move"
grep -qx "cell: e4, white pawn" "$work/after.txt" || fail "e4 does not show the pawn"
grep -qx "cell: e2, empty" "$work/after.txt" || fail "e2 is not empty"
grep -q "^status: \(White: pawn e2 to e4\|Black: .*\)$" "$work/after.txt" \
    || fail "status line: $(grep '^status:' "$work/after.txt")"
echo "accessible board: ok"
