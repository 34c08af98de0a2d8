#!/usr/bin/env bash
# The real game under Xvfb given a 10,000-game PGN file (made at test time) on its command line,
# as the file manager starts it: the game chooser comes up, a filter typed into it and the arrow
# keys pick a game, Return opens it, and the position on the board is that game's last one
# (Ctrl+Shift+C). Then a game pasted with its tags (Ctrl+V) is copied back (Ctrl+C) with them and
# its result, a resignation, and saved with them through the file dialog (Ctrl+Shift+S).
#   pgn_collection_test.sh QUORVANE MAKE_PGN_COLLECTION
# With PGN_SHOTS set to a folder, a screenshot of the chooser is saved there.
set -euo pipefail
program=$1
make_collection=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
deadline=$((SECONDS + 60))

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "${TMPDIR:-/tmp}/quorvane-pgn-failure.png" 2>/dev/null \
            && echo "screen saved as ${TMPDIR:-/tmp}/quorvane-pgn-failure.png"
    fi
    exit 1
}
step() { echo "-- $*"; ((SECONDS < deadline)) || fail "out of time at: $*"; }
key() { xdotool key "$@"; sleep 0.2; }
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
chooser() { xdotool search --onlyvisible --name '^Choose a game' 2>/dev/null | head -n1; }
chooser_up() { [[ -n $(chooser) ]]; }
chooser_gone() { ! chooser_up; }

step "the collection"
# Game 5602 is the third of the event "Open 57" (games 5600 ... 5699); its last position:
expected=$("$make_collection" 10000 20270105 "$work/games.pgn" 5602)
[[ -n $expected ]] || fail "no position from the generator"

step "the game with the file, the chooser"
start_xvfb 1024x768
"$program" "$work/games.pgn" >"$work/app.log" 2>&1 &
app=$!
wait_for 20 "the game chooser" chooser_up
list=$(chooser)
sleep 0.3
[[ -n ${PGN_SHOTS:-} ]] && import -window root "$PGN_SHOTS/game-chooser-screen.png"
# Without a window manager the keyboard goes where the focus is put; the filter box has it.
xdotool windowfocus --sync "$list"
xdotool type --delay 20 "open 57"
sleep 0.3
[[ -n ${PGN_SHOTS:-} ]] && import -window "$list" "$PGN_SHOTS/game-chooser.png"
key Down Down Return
wait_for 10 "the chooser to close" chooser_gone
main_up() { xdotool search --onlyvisible --name "^Chess" >/dev/null 2>&1; }
wait_for 10 "the main window" main_up
window=$(xdotool search --onlyvisible --name '^Chess' | head -n1)
xdotool windowfocus --sync "$window"
sleep 0.3

step "the position of the game chosen"
key ctrl+shift+c
fen=$(clipboard) || fail "nothing on the clipboard after Ctrl+Shift+C"
[[ $fen == "$expected" ]] || fail "the position: $fen, expected $expected"
key ctrl+c
pgn=$(clipboard)
grep -qx '\[Event "Open 57"\]' <<<"$pgn" || fail "the copied game lost its event: $pgn"
grep -qx '\[Round "3"\]' <<<"$pgn" || fail "the copied game lost its round: $pgn"

step "a pasted game copied back with its tags"
pasted='[Event "Club night"]
[Site "Lisbon"]
[Date "2025.11.20"]
[Round "4"]
[White "Ana Reis"]
[Black "Rui Costa"]
[Result "1-0"]
[Annotator "Someone \"quoted\""]

1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 1-0'
printf '%s\n' "$pasted" | xclip -selection clipboard
sleep 0.2
key ctrl+v
sleep 0.3
key ctrl+c
copied=$(clipboard)
[[ $copied == "$pasted" ]] || fail "the game copied back: $copied"

step "saved through the file dialog"
key ctrl+shift+s
save_dialog() { xdotool search --onlyvisible --name '^Save as a PGN file' 2>/dev/null | head -n1; }
save_up() { [[ -n $(save_dialog) ]]; }
wait_for 10 "the save dialog" save_up
xdotool windowfocus --sync "$(save_dialog)"
sleep 0.3
# The name typed without an extension: the game gives it ".pgn".
key ctrl+a
xdotool type --delay 20 "$work/club"
key Return
saved() { [[ -s $work/club.pgn ]]; }
wait_for 10 "the saved file" saved
[[ $(cat "$work/club.pgn") == "$pasted" ]] || fail "the saved file: $(cat "$work/club.pgn")"

kill "$app"
wait "$app" 2>/dev/null || true
app=
echo "pgn_collection_test: passed"
