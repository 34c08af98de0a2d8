#!/usr/bin/env bash
# Speed of the engine against an earlier commit's, measured in one run: the earlier engine is
# built in a git worktree of its own, then both search the same positions to the same depth,
# old and new alternating, best of three CPU times each (user + system of the whole process).
# Both must answer the same best move with the same node count, or the run stops.
#   bench/engine_speed_bench.sh [BASE_COMMIT] [NEW_BIN_DIR]
# BASE_COMMIT defaults to where this branch left main (or the parent commit when HEAD is on
# main); NEW_BIN_DIR to build/bin. ENGINE_BENCH_ROUNDS (3 unless set) is how many times each
# engine searches each position (the best time counts): more rounds on a machine shared with
# other work. It prints one line a position and the ratio on the total; the goal is 3x or more.
# It is not a test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
cd "$root"

base=${1:-}
if [[ -z $base ]]; then
    base=$(git merge-base HEAD main 2>/dev/null || true)
    if [[ -z $base || $base == $(git rev-parse HEAD) ]]; then base=$(git rev-parse HEAD~1); fi
fi
base=$(git rev-parse --short "$base")
new_bin=${2:-$root/build/bin}
rounds=${ENGINE_BENCH_ROUNDS:-3}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "ENGINE_BENCH_ROUNDS must be a count" >&2; exit 2; }
new_engine=$new_bin/quorvane-engine
[[ -x $new_engine ]] || { echo "no engine at $new_engine: build the target quorvane-engine" >&2; exit 2; }

work=$(mktemp -d)
cleanup() {
    git -C "$root" worktree remove --force "$work/src" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "building the engine of $base ..."
git worktree add --detach "$work/src" "$base" >/dev/null 2>&1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF "${launcher[@]}" >"$work/configure.log"
cmake --build "$work/build" --target quorvane-engine >"$work/build.log"
old_engine=$work/build/bin/quorvane-engine

# FEN and depth: the sharp middlegames that were slow, then the bench positions at the bench's
# depth.
positions=(
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1|5"
    "r1b3k1/1q6/2pQ1p2/pp1P2pr/P3pb1N/1PN1P2B/3K1P1p/R1B1R3 w - - 0 1|5"
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1|5"
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1|5"
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1|5"
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8|5"
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10|5"
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3|5"
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1|5"
)

# Runs one search in a fresh process; sets cpu (seconds) and answer ("bestmove nodes").
search() {
    local engine=$1 fen=$2 depth=$3 out
    out=$(/usr/bin/time -f "%U %S" -o "$work/time" "$engine" \
        <<<"position fen $fen"$'\n'"go depth $depth")
    cpu=$(awk '{printf "%.3f", $1 + $2}' "$work/time")
    answer="$(grep -o 'nodes [0-9]*' <<<"$out" | tail -1) $(grep '^bestmove' <<<"$out")"
}
min() { awk -v a="$1" -v b="$2" 'BEGIN { print (b < a ? b : a) }'; }

total_old=0
total_new=0
printf "%-8s %9s %9s %7s  %s\n" position old_s new_s ratio "answer (both)"
index=0
for entry in "${positions[@]}"; do
    fen=${entry%|*}
    depth=${entry#*|}
    best_old=999999
    best_new=999999
    for _ in $(seq "$rounds"); do
        search "$old_engine" "$fen" "$depth"
        best_old=$(min "$best_old" "$cpu")
        old_answer=$answer
        search "$new_engine" "$fen" "$depth"
        best_new=$(min "$best_new" "$cpu")
        if [[ $answer != "$old_answer" ]]; then
            echo "position $((index + 1)): the engines disagree: old '$old_answer', new '$answer'" >&2
            exit 1
        fi
    done
    index=$((index + 1))
    total_old=$(awk -v a="$total_old" -v b="$best_old" 'BEGIN { print a + b }')
    total_new=$(awk -v a="$total_new" -v b="$best_new" 'BEGIN { print a + b }')
    # Below the timer's 10 ms a ratio says nothing.
    printf "%-8s %9.3f %9.3f %7s  %s\n" "$index" "$best_old" "$best_new" \
        "$(awk -v a="$best_old" -v b="$best_new" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')" \
        "$answer"
done
printf "%-8s %9.3f %9.3f %6.2fx  (the engine of %s against this tree's)\n" total "$total_old" \
    "$total_new" "$(awk -v a="$total_old" -v b="$total_new" 'BEGIN { print a / b }')" "$base"
