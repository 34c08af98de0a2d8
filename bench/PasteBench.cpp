// Speed of taking a long game: the PGN text read, its moves played into the board's record, and
// the move list made, as a paste or a game file does it, for games of 500 to 6,000 half-moves.
// Taking a game must grow linearly with its length: the "per move" time stays flat from one
// length to the next, and the fitted complexity is O(N).
// The games are those of LongGame.h.
#include "bench/LongGame.h"
#include "chess/ChessGame.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace quorvane;
using quorvane::bench::GameText;

namespace {

void PerMove(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["per move"] = benchmark::Counter(double(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The text read into a game: tags, move numbers, every move's notation checked.
void ReadGame(benchmark::State& state)
{
    const std::string& text = GameText(int(state.range(0)));
    for (auto _ : state) {
        PgnGame game;
        benchmark::DoNotOptimize(ReadPgn(text, game));
    }
    PerMove(state);
}

// The moves played into a board's record, and the move list made from it.
void PlayGame(benchmark::State& state)
{
    PgnGame game;
    if (ReadPgn(GameText(int(state.range(0))), game)
        || int(game.Moves.size()) != int(state.range(0))) {
        state.SkipWithError("the long game could not be made");
        return;
    }
    for (auto _ : state) {
        TChessGame board;
        benchmark::DoNotOptimize(PlayPgnGame(board, game));
        std::vector<std::string> list;
        board.GetMoveList(list);
        benchmark::DoNotOptimize(list.data());
    }
    PerMove(state);
}

} // namespace

BENCHMARK(ReadGame)->Arg(500)->Arg(2000)->Arg(6000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(PlayGame)->Arg(500)->Arg(2000)->Arg(6000)->Complexity()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
