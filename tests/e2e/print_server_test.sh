#!/usr/bin/env bash
# The real game under Xvfb printing through a private CUPS scheduler with a PDF printer:
#   1. Print sends one job, titled "Quorvane - " and the date, whose document holds the move list;
#      no message comes up;
#   2. a printer that refuses jobs (cupsreject): a message box comes up;
#   3. a printer that is stopped (cupsdisable), which would hold the job: a message box comes up
#      and no job is spooled;
#   4. a scheduler that does not answer (SIGSTOP): the window goes on (its clock line ticks) and a
#      message box comes up within the print service's timeout.
#   print_server_test.sh PROGRAM   (exits 77, skipped, without the print server programs)
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in cupsd lpadmin lpstat cupsreject pdftotext; do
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
message_gone() { ! message_up; }
program_ended() { ! kill -0 "$app" 2>/dev/null; }
jobs_sent() { ls "$cups_dir"/spool/d*-001 2>/dev/null | wc -l; }
print_button() { click 512 73; }

mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nSom=0\nMusica=0\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
chmod 711 "$work" # the scheduler's filters run as another user
cups_start "$work/cups" || fail "no print scheduler"
cups_add_printer 2>/dev/null || fail "no PDF printer"
start_xvfb 640x480 || fail "no display"

launch_game "$program"
click 304 193 # Play
drag e2 e4
drag e7 e5

# ---- 1. A job with the move list ---------------------------------------------------------------
echo "-- print"
print_button
wait_for 20 "the print job" eval '(($(jobs_sent) == 1))'
wait_for 20 "the job to complete" eval 'lpstat -W completed -o PDF 2>/dev/null | grep -q PDF-1'
document=$(ls "$cups_dir"/spool/d*-001)
text=$(pdftotext "$document" - 2>/dev/null) || fail "the job's document is not a PDF"
grep -qi 'e2-e4' <<<"$text" && grep -qi 'e7-e5' <<<"$text" || fail "the printed document: $text"
wait_for 10 "the job's title" grep -aq 'Quorvane - ' "$cups_dir/spool/c00001"
sleep 1
message_up && fail "a message came up for a job that printed"

# ---- 2. A printer that refuses jobs ------------------------------------------------------------
echo "-- a printer that refuses jobs"
cupsreject PDF
print_button
wait_for 10 "the message about the refused job" message_up
xdotool key Return
wait_for 5 "the message to close" message_gone
(($(jobs_sent) == 1)) || fail "a refused job was spooled"
cupsaccept PDF

# ---- 3. A printer that is stopped ----------------------------------------------------------------
echo "-- a stopped printer"
cupsdisable -r "Out of paper" PDF
wait_for 5 "the printer to stop" eval 'lpstat -l -p PDF | grep -q "Out of paper"'
print_button
wait_for 10 "the message about the stopped printer" message_up
xdotool key Return
wait_for 5 "the message to close" message_gone
(($(jobs_sent) == 1)) || fail "the stopped printer was given the job"
cupsenable PDF

# ---- 4. A scheduler that does not answer -------------------------------------------------------
echo "-- a scheduler that does not answer"
kill -STOP "$cups_pid"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 0.3
print_button
# The clock line goes on while the job waits.
clock_ticks 5 "the clock line to go on while the print service does not answer"
wait_for 20 "the message about the print service" message_up
xdotool key Return
wait_for 5 "the message to close" message_gone
kill -CONT "$cups_pid"

# ---- The game closes as ever ---------------------------------------------------------------------
click 604 16
wait_for 10 "the about box" about_box_up
sleep 0.3
xdotool key Escape
wait_for 10 "the program's end" program_ended
wait "$app" || fail "the program ended with status $?"
app=
echo "print_server_test: passed"
