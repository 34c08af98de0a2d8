#!/usr/bin/env bash
# The command lines of the game and the engine: --help and --version answer on standard output
# with status 0, a wrong option or argument gives one error line and the usage on standard error
# with status 2. Every row runs without a display and with a standard input that never ends, so
# a row that opened a window or read its input fails (status 1, or the time limit).
#   command_line_test.sh QUORVANE QUORVANE_ENGINE VERSION
set -u
game=$1
engine=$2
version=$3
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
mkfifo "$work/input"
exec 3<>"$work/input"
failures=0

# row NAME STATUS STDOUT_PATTERN STDERR_PATTERN PROGRAM ARGUMENT...
# The patterns are grep -E patterns over the whole output, joined into one line with '|' between
# lines; an empty pattern means the stream must be empty.
row() {
    local name=$1 status=$2 out_pattern=$3 err_pattern=$4
    shift 4
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        timeout 20 "$@" <&3 >"$work/out" 2>"$work/err"
    local got=$? out err problem=""
    out=$(paste -sd'|' "$work/out")
    err=$(paste -sd'|' "$work/err")
    ((got == status)) || problem="status $got, expected $status"
    if [[ -z $out_pattern ]]; then
        [[ -z $out ]] || problem+=" unexpected output"
    else
        grep -qE "$out_pattern" <<<"$out" || problem+=" output does not match"
    fi
    if [[ -z $err_pattern ]]; then
        [[ -z $err ]] || problem+=" unexpected error output"
    else
        grep -qE "$err_pattern" <<<"$err" || problem+=" error output does not match"
    fi
    if [[ -n $problem ]]; then
        echo "FAILED: $name:$problem"
        echo "  stdout: $out"
        echo "  stderr: $err"
        ((failures++))
    else
        echo "ok: $name"
    fi
}

v=${version//./\\.}
usage_game='^Usage: quorvane \[options\] \[FILE\]\|'
usage_engine='^Usage: quorvane-engine \[options\]\|'

row "game --help" 0 "$usage_game.*-h, --help.*-v, --version" "" "$game" --help
row "game -h" 0 "$usage_game" "" "$game" -h
row "game --version" 0 "^quorvane $v$" "" "$game" --version
row "game -v" 0 "^quorvane $v$" "" "$game" -v
row "game takes the toolkit's options" 0 "^quorvane $v$" "" \
    "$game" -platform offscreen -style fusion -reverse --version
row "game unknown option" 2 "" "^quorvane: unknown option 'bogus'\.\|Usage: quorvane \[options\] \[FILE\]\|" \
    "$game" --bogus
row "game unknown short option" 2 "" "^quorvane: unknown option 'x'\.\|Usage: " "$game" -x
row "game a second file" 2 "" "^quorvane: unexpected argument 'extra'\.\|Usage: " \
    "$game" game.pgn extra

row "engine --help" 0 "$usage_engine.*-h, --help.*-v, --version.*uci" "" "$engine" --help
row "engine -h" 0 "$usage_engine" "" "$engine" -h
row "engine --version" 0 "^quorvane-engine $v$" "" "$engine" --version
row "engine -v" 0 "^quorvane-engine $v$" "" "$engine" -v
row "engine unknown option" 2 "" \
    "^quorvane-engine: unknown option '--bogus'\|Usage: quorvane-engine \[options\]\|" \
    "$engine" --bogus
row "engine option with an argument after it" 2 "" \
    "^quorvane-engine: unexpected argument 'extra' after --help\|Usage: " "$engine" --help extra
row "engine command as arguments" 0 "^id name Quorvane\|.*uciok$" "" "$engine" uci

((failures == 0)) || { echo "command_line_test: $failures rows failed"; exit 1; }
echo "command_line_test: passed"
