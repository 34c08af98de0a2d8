// Speed of the engine: perft from the start position (generator, DoMove, UndoMove) and the
// search at the top level on the positions of the engine's own "bench" command.
#include "chess/ChessGame.h"
#include "chess/Fen.h"
#include "engine/ChessEngine.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorvane;

namespace {

struct Loaded {
    TChessGame Game;
    std::unique_ptr<TChessEngine> Engine = std::make_unique<TChessEngine>();
    explicit Loaded(const char* fen)
    {
        FenPosition p;
        if (!ParseFen(fen, p)) ApplyFen(Game, p);
        Engine->SetPositionFields(Game.PositionFields());
    }
};

void PerftStart(benchmark::State& state)
{
    Loaded l("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        l.Engine->LoadPosition();
        nodes += l.Engine->Perft(int(state.range(0)));
    }
    state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(PerftStart)->Arg(5)->Unit(benchmark::kMillisecond);

void SearchDepth5(benchmark::State& state, const char* fen)
{
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        Loaded l(fen); // a fresh engine each time, as the bench command does
        l.Engine->LoadPosition();
        l.Engine->BuildScoreTables();
        l.Engine->SearchToDepth(5);
        nodes += l.Engine->Nodes;
    }
    state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(SearchDepth5, start, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    SearchDepth5, kiwipete, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    SearchDepth5, middlegame, "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
