#!/usr/bin/env bash
# The real game under Xvfb against a private PulseAudio server whose only sink is recorded:
#   1. twenty quiet moves, player against player: every move sound is heard, in full, once per
#      move, and no stream of the game stays open afterwards;
#   2. a copy of the program folder with every sound file cut to half its bytes (the headers
#      still claim the whole length): moves, a capture and a check play what is there, and the
#      game closes at once;
#   3. a sound server that stops answering (SIGSTOP) in the middle of a game: the moves and the
#      clock line go on and the game closes at once, with status 0;
#   4. without a sound server: a move, and not a word about the missing server on the console.
#   sound_server_test.sh PROGRAM SOUND_ONSETS   (exits 77, skipped, without the server programs)
set -uo pipefail
program=$1
onsets=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$here/xvfb_session.sh"
source "$here/pulse_server.sh"
source "$here/game_mouse.sh"
trap 'pulse_stop; xvfb_session_cleanup' EXIT

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    exit 1
}
program_ended() { ! kill -0 "$app" 2>/dev/null; }
game_streams() { pactl list short sink-inputs 2>/dev/null | wc -l; }

# Player against player, sound on, music off (no tune in the recording).
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nSom=1\nMusica=0\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
start_xvfb 640x480 || fail "no display"
pulse_start "$work/pulse" || fail "no sound server"

start_game() { # program
    launch_game "$1"
    click 304 193 # Play
}
close_game() { # seconds allowed for the program to end after the about box's Esc
    click 604 16 # "X"
    wait_for 10 "the about box" about_box_up
    sleep 0.3
    xdotool key Escape
    wait_for "$1" "the program's end after the about box" program_ended
    wait "$app"
    local status=$?
    app=
    ((status == 0)) || fail "the program ended with status $status"
}

# ---- 1. Twenty quiet moves, 1.5 s apart -------------------------------------------------------
echo "-- twenty quiet moves"
start_game "$program"
pulse_record_start "$work/moves.wav" || fail "no recording"
moves=(a2a3 a7a6 b2b3 b7b6 c2c3 c7c6 d2d3 d7d6 e2e3 e7e6 f2f3 f7f6 g2g3 g7g6 h2h3 h7h6
    h3h4 h6h5 a3a4 a6a5)
for move in "${moves[@]}"; do
    drag "${move:0:2}" "${move:2:2}"
    sleep 0.8
done
sleep 1
pulse_record_stop
streams=$(game_streams)
close_game 10

mapfile -t heard < <("$onsets" "$work/moves.wav")
printf '   heard: %s\n' "${heard[@]}"
((${#heard[@]} == ${#moves[@]})) || fail "${#heard[@]} sounds heard for ${#moves[@]} moves"
# The move sound is 70 ms above the threshold and peaks at -6 dBFS: each one in full.
for line in "${heard[@]}"; do
    read -r _ length peak <<<"$line"
    ((length >= 60)) || fail "a move sound lasted only $length ms: $line"
    [[ ${peak%.*} -ge -8 ]] || fail "a move sound peaked at only $peak dBFS: $line"
done
# Every stream of the game had closed a second after the last sound: none stays open between
# sounds.
((streams == 0)) || fail "$streams audio streams still open a second after the last sound"

# ---- 2. Every sound file cut to half its bytes ------------------------------------------------
echo "-- damaged sound files"
copy=$work/program
mkdir -p "$copy"
folder=$(dirname "$program")
cp "$program" "$copy/"
for file in quorvane_sound_output.so PjdSom1.wav Captura.wav Bell.wav Cheque.wav mate.wav \
    Empate.wav Passport.mid boardA1.dat boardA2.dat boardB1.dat boardB2.dat boardC1.dat \
    boardC2.dat chess.hlp; do
    cp "$folder/$file" "$copy/"
done
for file in "$copy"/*.wav; do
    truncate -s $(($(stat -c %s "$file") / 2)) "$file"
done
start_game "$copy/$(basename "$program")"
# Moves, a capture (exd5), a check (Qh4+).
for move in e2e4 d7d5 e4d5 e7e5 f2f3 b8c6 g2g4 d8h4; do
    drag "${move:0:2}" "${move:2:2}"
    sleep 0.5
done
kill -0 "$app" 2>/dev/null || fail "the game ended during the moves"
close_game 5
grep -q 'no sounds' "$work/app.log" && fail "the copied game found no sound output"

# ---- 3. A sound server that stops answering ---------------------------------------------------
echo "-- a sound server that stops answering"
start_game "$program"
drag e2 e4
sleep 0.5
kill -STOP "$pulse_pid"
for move in e7e5 g1f3 b8c6; do
    drag "${move:0:2}" "${move:2:2}"
    sleep 0.5
done
kill -0 "$app" 2>/dev/null || fail "the game ended during the moves"
# The window goes on: its clock line ticks.
clock_ticks 5 "the clock line to go on while the sound server does not answer"
close_game 5
kill -CONT "$pulse_pid"

# ---- 4. No sound server at all ------------------------------------------------------------------
echo "-- no sound server"
pulse_stop
start_game "$program"
drag e2 e4
sleep 0.5
close_game 10
grep -q 'PulseAudio' "$work/app.log" && fail "the console speaks of the missing sound server"

echo "sound_server_test: passed"
