// "bench": fixed positions searched to a fixed depth; the total node count is the signature of
// the search.
#include "engine/UciEngine.h"

#include "chess/Fen.h"

namespace quorvane {

namespace {

// Openings, middlegames and endgames with checks, captures, promotions, castling and en
// passant in their trees.
const char* const BenchPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
};

} // namespace

// Each position is searched on its own, and only the node total should be compared between runs,
// since the times vary with the machine.
void TUciEngine::Bench(const std::vector<std::string>& words)
{
    int depth = DefaultDepth;
    if (words.size() > 1) {
        const std::string& d = words[1];
        // The size test comes first, so an empty word is refused before d[0] is compared; "0" and
        // "10" are refused too. Words after the second are ignored.
        const bool digit
            = d.size() == 1 && d[0] >= '1' && d[0] <= '0' + TChessEngine::MaxSearchDepth;
        if (!digit) {
            Say("info string bench takes a depth from 1 to "
                + std::to_string(TChessEngine::MaxSearchDepth));
            return;
        }
        depth = d[0] - '0';
    }
    std::uint64_t total = 0;
    std::int64_t totalUs = 0;
    int index = 0;
    for (const char* text : BenchPositions) {
        FenPosition fen;
        ParseFen(text, fen);
        TChessGame game;
        ApplyFen(game, fen);
        // A new engine for each position keeps history scores and kept captures from carrying
        // over, so a count does not depend on the order of the list.
        auto engine = std::make_unique<TChessEngine>();
        engine->SetPositionFields(game.PositionFields());
        const auto start = std::chrono::steady_clock::now();
        // The same order as in CalculateMove, but SearchToDepth is called directly, without its
        // clamp, so depth must already be in range.
        engine->LoadPosition();
        engine->BuildScoreTables();
        engine->SearchToDepth(depth);
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start)
                            .count();
        // Nodes is reset once per SearchToDepth, so this adds the nodes of every iteration from
        // depth 1 up, not just the last.
        total += engine->Nodes;
        totalUs += us;
        Say("info string position " + std::to_string(++index) + " bestmove "
            + MoveText(engine->BestLine[0][0]) + " nodes " + std::to_string(engine->Nodes)
            + " time " + std::to_string(us / 1000) + " ms");
    }
    Say("Nodes searched: " + std::to_string(total));
    // Multiplying first keeps the precision: 3000 nodes in 2000 microseconds give 1500000. With no
    // measured time the plain total is printed, avoiding a division by zero.
    Say("Nodes/second: "
        + std::to_string(totalUs > 0 ? total * 1000000 / std::uint64_t(totalUs) : total));
}

} // namespace quorvane
