#!/usr/bin/env bash
# The real game under Xvfb against the sound server of Debian 12's desktop (PipeWire, WirePlumber
# and pipewire-pulse, private to the test), whose only sink is recorded:
#   1. twenty quiet moves, player against player: every move sound is heard, in full, once;
#   2. a game of captures and checks, a move every half second, so that most sounds are cut off
#      by the next: the move sound before a capture or check sound is heard whole, and the game
#      lives on;
#   3. both again with every core kept busy (the audio library's thread then races the game's);
#   4. the server stopped in the middle of a game and started again: moves meanwhile are silent
#      and harmless, and the sounds come back by themselves.
#   sound_pipewire_test.sh PROGRAM SOUND_ONSETS   (exits 77, skipped, without the server programs)
set -uo pipefail
program=$1
onsets=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/pipewire_server.sh"
pipewire_tools_present || exit 77
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
trap 'pipewire_stop; xvfb_session_cleanup' EXIT

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    exit 1
}
program_ended() { ! kill -0 "$app" 2>/dev/null; }
alive() { kill -0 "$app" 2>/dev/null || fail "the game ended (crashed) during $1"; }

start_xvfb 640x480 || fail "no display"
pipewire_start "$work/pipewire" || fail "no PipeWire server"
# Player against player, sound on, music off (no tune in the recording).
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nPretas=0\nBrancas=0\nSom=1\nMusica=0\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"

start_game() {
    launch_game "$program"
    click 304 193 # Play
}
close_game() {
    click 604 16 # "X"
    wait_for 10 "the about box" about_box_up
    sleep 0.3
    xdotool key Escape
    wait_for 10 "the program's end after the about box" program_ended
    wait "$app"
    local status=$?
    app=
    ((status == 0)) || fail "the program ended with status $status"
}
play() { # PAUSE MOVES...
    local pause=$1 move
    shift
    for move in "$@"; do
        drag "${move:0:2}" "${move:2:2}"
        sleep "$pause"
    done
}
heard() { mapfile -t sounds < <("$onsets" "$1"); printf '   heard: %s\n' "${sounds[@]}"; }

quiet=(a2a3 a7a6 b2b3 b7b6 c2c3 c7c6 d2d3 d7d6 e2e3 e7e6 f2f3 f7f6 g2g3 g7g6 h2h3 h7h6
    h3h4 h6h5 a3a4 a6a5)
# Bxf7+ and Nxf3+ capture and check, Kxf7, Qxe5, Nxe5 and gxf3 capture, Qh5+ checks.
sharp=(e2e4 e7e5 f1c4 b8c6 c4f7 e8f7 d1h5 g7g6 h5e5 c6e5 g1f3 e5f3 g2f3 d8h4)

# Every quiet move gives one move sound of 100 ms, 70 ms of it above the threshold.
check_quiet() {
    heard "$1"
    ((${#sounds[@]} == ${#quiet[@]})) || fail "${#sounds[@]} sounds heard for ${#quiet[@]} moves ($2)"
    local line length
    for line in "${sounds[@]}"; do
        read -r _ length _ <<<"$line"
        ((length >= 60)) || fail "a move sound lasted only $length ms ($2): $line"
    done
}
# The sharp game: one sound a move (what is heard of a move, its parts less than 150 ms apart).
# Each begins with the move sound heard whole: the whole clip matches the recording at the
# sound's start (a normalised correlation of at least 0.9; a move sound cut off by the capture or
# check sound that follows it, as the server's latency made it before, matches far less), and a
# capture or check sound follows it within the same sound.
check_sharp() {
    mapfile -t sounds < <("$onsets" "$1" -45 "$(dirname "$program")/PjdSom1.wav")
    printf '   heard: %s\n' "${sounds[@]}"
    local events=() line start length match end last_end=-1000
    for line in "${sounds[@]}"; do
        read -r start length _ match <<<"$line"
        end=$((start + length))
        if ((${#events[@]} > 0 && start - last_end < 150)); then
            read -r first _ first_match <<<"${events[-1]}"
            events[-1]="$first $((end - first)) $first_match"
        else
            events+=("$start $length $match")
        fi
        last_end=$end
    done
    ((${#events[@]} == ${#sharp[@]})) || fail "${#events[@]} sounds heard for ${#sharp[@]} moves ($2)"
    local i least
    for i in "${!sharp[@]}"; do
        case $i in
            4 | 6 | 11) least=880 ;; # Bxf7+, Qh5+, Nxf3+: the move sound and the check sound
            5 | 8 | 9 | 12) least=250 ;; # Kxf7, Qxe5, Nxe5, gxf3: the move and the capture sound
            *) least=60 ;;
        esac
        read -r _ length match <<<"${events[$i]}"
        ((length >= least)) || fail "move ${sharp[$i]} was heard for $length ms, not $least ($2)"
        [[ $(echo "$match >= 0.9" | bc) == 1 ]] \
            || fail "the move sound of ${sharp[$i]} was not heard whole: it matches $match ($2)"
    done
}

round() { # NAME
    echo "-- quiet moves ($1)"
    start_game
    pulse_record_start "$work/quiet-$1.wav" || fail "no recording"
    play 0.8 "${quiet[@]}"
    sleep 1
    pulse_record_stop
    alive "the quiet moves ($1)"
    close_game
    check_quiet "$work/quiet-$1.wav" "$1"

    echo "-- captures and checks ($1)"
    start_game
    pulse_record_start "$work/sharp-$1.wav" || fail "no recording"
    play 0.5 "${sharp[@]}"
    sleep 1.5
    pulse_record_stop
    alive "the captures and checks ($1)"
    close_game
    check_sharp "$work/sharp-$1.wav" "$1"
}

round idle

start_busy 120
round busy
stop_busy

echo "-- the server stopped and started again"
start_game
play 0.8 e2e4 e7e5
pipewire_stop_server
play 0.8 g1f3 b8c6
alive "the moves without a server"
pipewire_start_server || fail "PipeWire did not start again"
# The game tries again every two seconds.
sleep 3
pulse_record_start "$work/again.wav" || fail "no recording"
play 0.8 f1c4 f8c5 d2d3 d7d6
sleep 1
pulse_record_stop
alive "the moves after the server's return"
close_game
heard "$work/again.wav"
((${#sounds[@]} == 4)) || fail "${#sounds[@]} sounds heard for 4 moves after the server came back"

echo "sound_pipewire_test: passed"
