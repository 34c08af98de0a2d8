// The search: mates, ties, stopping, the history table and the limits of the per-ply tables.
#include "EngineTestSupport.h"

#include <chrono>
#include <cstring>
#include <thread>

using namespace quorvane;
using namespace quorvane::test;

namespace {

std::string BestMove(const TChessEngine& e) { return MoveName(e.BestLine[0][0]); }

} // namespace

TEST(Search, MateInOneAtDepthOne)
{
    LoadedEngine e("7k/8/6K1/8/8/8/8/Q7 w - -");
    std::vector<std::pair<int, int>> iterations;
    e->OnIterationDone = [&](int d, std::int32_t score) { iterations.emplace_back(d, score); };
    e.Depth = 1;
    e->CalculateMove();
    EXPECT_EQ(BestMove(*e), "a1a8");
    EXPECT_EQ(iterations, (std::vector<std::pair<int, int>> { { 1, 9999 } }));
}

namespace {

struct NoMoveCase {
    const char* Fen;
    int Score;
};

void PrintTo(const NoMoveCase& c, std::ostream* os) { *os << c.Fen; }

class NoLegalMove : public ::testing::TestWithParam<NoMoveCase> { };

TEST_P(NoLegalMove, AtTheRootKeepsTheBestLine)
{
    LoadedEngine e(GetParam().Fen);
    const std::uint32_t left = EngineMove { 1, 2, 0, QuietMove, 0 }.Code();
    e->BestLine[0][0] = left;
    EXPECT_EQ(e->AlphaBeta(-10000, 10000, 3), GetParam().Score);
    EXPECT_EQ(e->BestLine[0][0], left);
    // A fresh engine chooses "move 0" (a8 to a8).
    LoadedEngine fresh(GetParam().Fen);
    fresh->CalculateMove();
    EXPECT_EQ(fresh->BestLine[0][0], 0u);
}

const NoMoveCase NoMoveCases[] = {
    { "Q6k/8/6K1/8/8/8/8/8 b - -", -10000 }, // mated
    { "7k/5Q2/6K1/8/8/8/8/8 b - -", 0 }, // stalemated
};

INSTANTIATE_TEST_SUITE_P(Engine, NoLegalMove, ::testing::ValuesIn(NoMoveCases));

} // namespace

TEST(Search, StalemateOnlyInsideTheMainSearch)
{
    // Black, not in check, has no move: the main search scores 0, the capture search the
    // static score.
    LoadedEngine e("7k/5Q2/6K1/8/8/8/8/8 b - -");
    EXPECT_EQ(e->AlphaBeta(-10000, 10000, 1), 0);
    EXPECT_EQ(e->QuiescenceSearch(-10000, 10000), e->EvaluatePosition());
    EXPECT_LT(e->EvaluatePosition(), -800);
}

TEST(Search, EqualRootMovesKeepTheFirstTried)
{
    // The king on d4 reaches 10 on d5, e5 and e4; d5 comes first in generation order.
    LoadedEngine e("7k/8/8/8/3K4/8/8/8 w - -");
    e.Depth = 1;
    e->CalculateMove();
    EXPECT_EQ(BestMove(*e), "d4d5");
}

TEST(Search, CheckExtensionAndHistory)
{
    // Depth 1 with White in check: the root is searched at depth 2, so the capture that raises
    // alpha there earns 2; the replies below it are searched at depth 1.
    LoadedEngine e("4k3/8/8/8/8/8/4r3/4K3 w - -");
    e->SearchToDepth(1);
    EXPECT_EQ(e->History[Es("e1")][Es("e2")], 2);
    EXPECT_EQ(BestMove(*e), "e1e2");
    EXPECT_EQ(e->BestLineLength[0], 2); // Kxe2 and Black's best reply
}

TEST(Search, FindsTheWinningCapture)
{
    LoadedEngine e("4k3/8/8/3q4/8/8/3R4/4K3 w - -");
    e.Depth = 3;
    e->CalculateMove();
    EXPECT_EQ(BestMove(*e), "d2d5");
}

TEST(Search, StopDuringTheLastIterationReportsNoIteration)
{
    LoadedEngine e("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    e.Depth = 8;
    std::vector<int> done;
    std::atomic<bool> reachedFour { false };
    e->OnIterationDone = [&](int d, std::int32_t) {
        done.push_back(d);
        if (d == 4) reachedFour = true;
    };
    std::thread search([&] { e->CalculateMove(); });
    while (!reachedFour)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    e->StopRequested = true;
    search.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_FALSE(done.empty());
    EXPECT_LT(done.back(), 8);
}

TEST(Search, NothingIsWrittenBeyondThePerPlyTables)
{
    // Start the search at the last usable plies: it must score statically there instead of
    // going deeper (run under the address sanitizer this catches any write out of bounds).
    for (int startPly : { 59, 61, 62, 63 }) {
        LoadedEngine e("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
        e->Ply = startPly;
        e->PlyFirstMove[startPly] = 0;
        const std::int32_t score = e->AlphaBeta(-10000, 10000, 12);
        EXPECT_GT(score, -10000);
        EXPECT_LT(score, 10000);
        EXPECT_EQ(e->Ply, startPly);
    }
    // And near the end of the move stack.
    LoadedEngine e("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    e->Ply = 3;
    e->PlyFirstMove[3] = TChessEngine::MoveStackSize - 300;
    e->AlphaBeta(-10000, 10000, 3);
    EXPECT_EQ(e->Ply, 3);
    e->PlyFirstMove[3] = TChessEngine::MoveStackSize - 200;
    EXPECT_EQ(e->QuiescenceSearch(-10000, 10000), e->EvaluatePosition());
}

TEST(Search, BestLineCarriesOverBetweenCalculations)
{
    LoadedEngine e;
    e.Depth = 3;
    e->CalculateMove();
    const std::uint32_t first = e->BestLine[0][0];
    EXPECT_NE(first, 0u);
    e->CalculateMove(); // same position, same line: same choice
    EXPECT_EQ(e->BestLine[0][0], first);
}

namespace {

// A search pinned to its result: the move, the score and the node count are the search's
// signature, so any change of what it looks at shows here.
struct PinnedSearch {
    const char* Name;
    const char* Fen;
    int Depth;
    const char* Move;
    int Score;
    std::uint64_t Nodes;
};

void PrintTo(const PinnedSearch& c, std::ostream* os) { *os << c.Name; }

class PinnedSearches : public ::testing::TestWithParam<PinnedSearch> { };

TEST_P(PinnedSearches, GiveTheSameMoveScoreAndNodes)
{
    const PinnedSearch& c = GetParam();
    LoadedEngine e(c.Fen);
    std::int32_t last = 0;
    e->OnIterationDone = [&](int, std::int32_t score) { last = score; };
    e.Depth = c.Depth;
    e->CalculateMove();
    EXPECT_EQ(BestMove(*e), c.Move);
    EXPECT_EQ(last, c.Score);
    EXPECT_EQ(e->Nodes, c.Nodes);
}

// clang-format off
const PinnedSearch PinnedSearchCases[] = {
    { "SharpMiddlegame", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        4, "e2a6", 8, 314602 },
    { "ChecksInTheCaptureSearch", "r1b3k1/1q6/2pQ1p2/pp1P2pr/P3pb1N/1PN1P2B/3K1P1p/R1B1R3 w - - 0 1",
        4, "d6d8", 269, 8393172 },
    { "RookEndgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        5, "b4c4", -33, 41030 },
    { "PromotionsAndCastling", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        5, "c4c5", -482, 347447 },
    { "PromotionWithCapture", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        5, "d7c8", 407, 221085 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Engine, PinnedSearches, ::testing::ValuesIn(PinnedSearchCases));

} // namespace

namespace {

// The moves that may end the check, in the order the picks reach them from the given index on.
std::vector<std::uint32_t> PickedEvasions(
    TChessEngine& e, int from, std::uint64_t evasions, int king)
{
    std::vector<std::uint32_t> picked;
    for (int i = from; i < e.PlyEndMove[e.Ply]; ++i) {
        e.PickBestMove(i);
        const EngineMove& m = e.MoveStack[i];
        if ((evasions & TChessEngine::Bit(m.To)) || m.From == king || (m.Flags & MoveEnPassant))
            picked.push_back(m.Code());
    }
    return picked;
}

struct EvasionOrderCount {
    int Told = 0, Picked = 0;
};

// At every node in check of the tree, the order told without picking is the picks' order, from
// the ply's first move and after its first pick.
void CompareEvasionOrders(TChessEngine& e, int depth, EvasionOrderCount& count)
{
    const int king = TChessEngine::LowestSquare(e.PieceBits[e.SideToMove][King]);
    if (e.KingAttacked(e.SideToMove)) {
        const std::uint64_t evasions = e.EvasionSquares(king);
        const int first = e.PlyFirstMove[e.Ply];
        for (const int from : { first, first + 1 }) {
            e.GenerateAllMoves();
            if (from >= e.PlyEndMove[e.Ply]) continue;
            if (from > first) e.PickBestMove(first);
            int order[TChessEngine::MaxMovesInPosition];
            const int n = e.EvasionOrder(from, evasions, king, order);
            std::vector<std::uint32_t> told;
            for (int k = 0; k < n; ++k)
                told.push_back(e.MoveStack[order[k]].Code());
            const std::vector<std::uint32_t> picked = PickedEvasions(e, from, evasions, king);
            if (n < 0) {
                ++count.Picked;
                continue;
            }
            ++count.Told;
            EXPECT_EQ(told, picked) << "at ply " << e.Ply << " from " << from - first;
        }
    }
    if (depth == 0) return;
    e.GenerateAllMoves();
    for (int i = e.PlyFirstMove[e.Ply]; i < e.PlyEndMove[e.Ply]; ++i) {
        if (!e.DoMove(e.MoveStack[i].Code())) continue;
        CompareEvasionOrders(e, depth - 1, count);
        e.UndoMove();
    }
}

} // namespace

TEST(SearchOrder, MovesOutOfCheckToldWithoutPickingComeInThePicksOrder)
{
    EvasionOrderCount count;
    for (const char* fen : { "r1b3k1/1q6/2pQ1p2/pp1P2pr/P3pb1N/1PN1P2B/3K1P1p/R1B1R3 w - - 0 1",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
             "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8" }) {
        LoadedEngine e(fen);
        // Small history counts make many moves of equal score, and places where the order has
        // to be picked.
        std::uint32_t seed = 12345;
        for (auto& row : e->History)
            for (std::int32_t& h : row) {
                seed = seed * 1103515245u + 12345u;
                h = int(seed >> 16) % 4 == 0 ? int(seed >> 20) % 3 : 0;
            }
        CompareEvasionOrders(*e, 3, count);
    }
    EXPECT_GT(count.Told, 1000);
    EXPECT_GT(count.Picked, 100);
}

namespace {

// Everything a search leaves that a player or a chess program sees: each iteration's score, the
// best line, the node count.
struct SearchOutcome {
    std::vector<std::int32_t> Scores;
    std::vector<std::uint32_t> Line;
    std::uint64_t Nodes = 0;
    bool operator==(const SearchOutcome& o) const
    {
        return Scores == o.Scores && Line == o.Line && Nodes == o.Nodes;
    }
};

std::ostream& operator<<(std::ostream& os, const SearchOutcome& o)
{
    os << "nodes " << o.Nodes << ", scores";
    for (std::int32_t s : o.Scores)
        os << ' ' << s;
    os << ", line";
    for (std::uint32_t m : o.Line)
        os << ' ' << MoveName(m);
    return os;
}

SearchOutcome Search(LoadedEngine& e, int depth, bool keep, int stackBase = 0)
{
    SearchOutcome o;
    e->KeepCaptureSearches = keep;
    e->OnIterationDone = [&](int, std::int32_t score) { o.Scores.push_back(score); };
    e->LoadPosition();
    e->BuildScoreTables();
    e->PlyFirstMove[0] = stackBase;
    // The best line of the last search is followed first: each search starts without one.
    std::memset(e->BestLine, 0, sizeof e->BestLine);
    e->SearchToDepth(depth);
    for (int j = 0; j < e->BestLineLength[0]; ++j)
        o.Line.push_back(e->BestLine[0][j]);
    o.Nodes = e->Nodes;
    return o;
}

} // namespace

// Capture searches given again from what was kept: the searches are the same as without, in
// positions full of checks (where the history counters order the evasions), after one search has
// kept its own (a second search must not take the first's), near the end of the move stack
// (where a search is cut short), and over positions of games the engine plays against itself.
TEST(KeptCaptureSearches, GiveTheSameSearchesAsSearchingAgain)
{
    std::vector<std::string> fens = {
        "r1b3k1/1q6/2pQ1p2/pp1P2pr/P3pb1N/1PN1P2B/3K1P1p/R1B1R3 w - - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
        // Capture searches met again inside other kept ones, with checks in them.
        "5rk1/2pb1q1p/1p2p1p1/4P3/3Pp2Q/4P2P/2nB2P1/2R3K1 b - - 0 1",
    };
    // Positions along a game the engine plays against itself at depth 2.
    {
        LoadedEngine game;
        game.Depth = 2;
        for (int ply = 0; ply < 40 && !game.Game.GameEnded(); ++ply) {
            game->CalculateMove();
            const std::uint32_t move = game->BestLine[0][0];
            if (!game.Game.ExecuteMove(RulesSquare(MoveFrom(move)), RulesSquare(MoveTo(move))))
                break;
            if (ply % 4 == 3) fens.push_back(ToFen(game.Game));
        }
    }
    int compared = 0;
    for (const std::string& fen : fens) {
        LoadedEngine e(fen);
        // Depth 4 but in the first, sharpest position (eight million nodes there).
        for (int depth : { 2, 3, 4 }) {
            if (depth == 4 && fen == fens[0]) continue;
            const SearchOutcome fresh = Search(e, depth, false);
            EXPECT_EQ(Search(e, depth, true), fresh) << fen << " at depth " << depth;
            EXPECT_EQ(Search(e, depth, true), fresh) << fen << " again at depth " << depth;
            ++compared;
        }
        for (int base : { TChessEngine::MoveStackSize - 600, TChessEngine::MoveStackSize - 320 })
            EXPECT_EQ(Search(e, 3, true, base), Search(e, 3, false, base))
                << fen << " from move stack entry " << base;
    }
    EXPECT_GT(compared, 20);
}

// The sharpest position at the game's deepest level: many capture searches met again, with
// checks in them, inside other kept ones. Too slow for the sanitizers' build (the search takes
// about two seconds in an optimised one).
TEST(KeptCaptureSearches, SharpestPositionAtMasterKeepsItsSignature)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "too slow under the sanitizer";
#endif
    LoadedEngine e("r1b3k1/1q6/2pQ1p2/pp1P2pr/P3pb1N/1PN1P2B/3K1P1p/R1B1R3 w - - 0 1");
    std::int32_t last = 0;
    e->OnIterationDone = [&](int, std::int32_t score) { last = score; };
    e.Depth = 5;
    e->CalculateMove();
    EXPECT_EQ(BestMove(*e), "d6f6");
    EXPECT_EQ(last, 294);
    EXPECT_EQ(e->Nodes, 23098021u);
}
