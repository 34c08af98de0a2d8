// Speed of the rules core: one executed move (which always searches for a legal reply) and the
// legality test over every from-to pair, as the board runs them after each move and while a
// piece is dragged.
#include "chess/ChessGame.h"
#include "chess/Fen.h"

#include <benchmark/benchmark.h>

using namespace quorvane;

namespace {

const char* const Middlegame = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";

void SetUp(TChessGame& g, const char* fen)
{
    FenPosition p;
    if (!ParseFen(fen, p)) ApplyFen(g, p);
}

void ExecuteMoveWithMobility(benchmark::State& state)
{
    TChessGame g;
    for (auto _ : state) {
        state.PauseTiming();
        SetUp(g, Middlegame);
        state.ResumeTiming();
        benchmark::DoNotOptimize(g.ExecuteMove(Square::E2, Square::A6)); // Bxa6
    }
}
BENCHMARK(ExecuteMoveWithMobility);

void HasLegalMoveOnly(benchmark::State& state)
{
    TChessGame g;
    SetUp(g, Middlegame);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.HasLegalMove());
}
BENCHMARK(HasLegalMoveOnly);

void IsLegalMoveAllPairs(benchmark::State& state, const char* fen)
{
    TChessGame g;
    SetUp(g, fen);
    for (auto _ : state) {
        int count = 0;
        for (int from = 1; from <= 64; ++from)
            for (int to = 1; to <= 64; ++to)
                count += g.IsLegalMove(ToSquare(from), ToSquare(to));
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK_CAPTURE(
    IsLegalMoveAllPairs, start, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
BENCHMARK_CAPTURE(IsLegalMoveAllPairs, middlegame, Middlegame);

} // namespace

BENCHMARK_MAIN();
