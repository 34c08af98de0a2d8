// The rules core's legal moves against published move counts of well-known test positions.
#include "support/TestBoards.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct CountCase {
    const char* Fen;
    int Published; // legal moves at depth 1, each promotion piece counted
    int Promotions; // promotion moves among them (4 per from-to pair)
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.Fen; }

// Published depth-1 counts of the standard perft test positions.
const CountCase CountCases[] = {
    { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 20, 0 },
    { "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 48, 0 },
    { "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 14, 0 },
    { "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 6, 0 },
    { "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ -", 6, 0 },
    { "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 44, 4 },
    { "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -", 46, 0 },
    // After 1. e4 c5 2. e5 d5, counted by hand: en passant available.
    { "rnbqkbnr/pp2pppp/8/2ppP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6", 31, 0 },
};

class PerftDepthOne : public ::testing::TestWithParam<CountCase> { };

TEST_P(PerftDepthOne, MatchesThePublishedCount)
{
    const CountCase& c = GetParam();
    TChessGame g;
    SetFen(g, c.Fen);
    int count = 0;
    for (int from = 1; from <= 64; ++from)
        for (int to = 1; to <= 64; ++to)
            count += g.IsLegalMove(ToSquare(from), ToSquare(to)) ? 1 : 0;
    // The board asks for a promotion piece only after the move, so a promotion is one move.
    EXPECT_EQ(count, c.Published - c.Promotions / 4 * 3) << c.Fen;
    EXPECT_EQ(g.HasLegalMove(), count > 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, PerftDepthOne, ::testing::ValuesIn(CountCases));

} // namespace
