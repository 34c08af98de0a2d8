#!/usr/bin/env bash
# The real game under Xvfb, "Print a score sheet" on (settings key Planilha=1), printing through a
# private CUPS scheduler with a PDF printer: Print sends one job, titled "Quorvane - " and the
# date, whose document is the score sheet of the game (its heading, the numbered moves in
# standard notation, the page number), and no message comes up.
#   score_sheet_print_test.sh PROGRAM   (exits 77, skipped, without the print server programs)
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in cupsd lpadmin lpstat pdftotext; do
    command -v "$tool" >/dev/null || [[ -x /usr/sbin/$tool ]] \
        || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ]] || { echo "SKIP: no cups-pdf driver"; exit 77; }
export PATH=$PATH:/usr/sbin
source "$here/xvfb_session.sh"
source "$here/cups_server.sh"
source "$here/game_mouse.sh"
trap 'cups_stop; xvfb_session_cleanup' EXIT

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    [[ -f $cups_dir/log/error_log ]] && { echo "--- scheduler log"; tail -n 30 "$cups_dir/log/error_log"; }
    exit 1
}
message_up() { [[ $(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l) -ge 2 ]]; }
program_ended() { ! kill -0 "$app" 2>/dev/null; }
jobs_sent() { ls "$cups_dir"/spool/d*-001 2>/dev/null | wc -l; }

mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nSom=0\nMusica=0\nPlanilha=1\n' \
    >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
chmod 711 "$work" # the scheduler's filters run as another user
cups_start "$work/cups" || fail "no print scheduler"
cups_add_printer 2>/dev/null || fail "no PDF printer"
start_xvfb 640x480 || fail "no display"

launch_game "$program"
click 304 193 # Play
drag e2 e4
drag e7 e5
drag g1 f3

echo "-- print a score sheet"
click 512 73 # Print
wait_for 20 "the print job" eval '(($(jobs_sent) == 1))'
wait_for 20 "the job to complete" eval 'lpstat -W completed -o PDF 2>/dev/null | grep -q PDF-1'
document=$(ls "$cups_dir"/spool/d*-001)
text=$(pdftotext -layout "$document" - 2>/dev/null) || fail "the job's document is not a PDF"
words=$(tr -s ' \n' '  ' <<<"$text")
for expected in "Casual game" "WHITE" "BLACK" "Player" "RESULT" "White Black" "1. e4 e5" \
    "2. Nf3" "Page 1 of 1"; do
    grep -qF "$expected" <<<"$words" || fail "\"$expected\" is not on the printed sheet: $text"
done
grep -q 'e2-e4' <<<"$text" && fail "the move list's lines were printed, not the sheet: $text"
wait_for 10 "the job's title" grep -aq 'Quorvane - ' "$cups_dir/spool/c00001"
sleep 1
message_up && fail "a message came up for a job that printed"

# ---- The game closes as ever ---------------------------------------------------------------------
click 604 16
wait_for 10 "the about box" about_box_up
sleep 0.3
xdotool key Escape
wait_for 10 "the program's end" program_ended
wait "$app" || fail "the program ended with status $?"
app=
echo "score_sheet_print_test: passed"
