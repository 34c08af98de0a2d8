// Games longer than 256 moves: recording, listing, stepping and repetition keep working.
#include "support/SeededRandom.h"
#include "support/TestBoards.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct PlayedMove {
    Square From, To;
};

std::vector<PlayedMove> LegalMoves(const TChessGame& g)
{
    std::vector<PlayedMove> moves;
    for (int from = 1; from <= 64; ++from)
        for (int to = 1; to <= 64; ++to)
            if (g.IsLegalMove(ToSquare(from), ToSquare(to)))
                moves.push_back({ ToSquare(from), ToSquare(to) });
    return moves;
}

// Plays a seeded random game until no move is legal. Returns the positions seen (FEN).
std::vector<std::string> PlayRandomGame(TChessGame& g, std::uint32_t seed)
{
    SeededRandom random { seed };
    std::vector<std::string> positions { ToFen(g) };
    for (;;) {
        const auto moves = LegalMoves(g);
        if (moves.empty()) break;
        const PlayedMove m = moves[random.Next(moves.size())];
        EXPECT_TRUE(g.ExecuteMove(m.From, m.To));
        positions.push_back(ToFen(g));
    }
    return positions;
}

} // namespace

TEST(LongGame, MoreThan300MovesRecordedListedSteppedAndRepeated)
{
    TChessGame g;
    g.SetPromotionPiece('n'); // knights keep the game long
    bool threefold = false;
    g.OnThreefoldPosition = [&](TChessGame*) { threefold = true; };
    const std::vector<std::string> positions = PlayRandomGame(g, 7);
    const size_t plies = positions.size() - 1;
    ASSERT_GT(plies, 600u) << "the seed no longer gives a long game";
    EXPECT_GT(g.LastMove(), 300);

    // The game ended by a repetition past move 256.
    EXPECT_TRUE(threefold);
    EXPECT_TRUE(g.IsThreefold());

    std::vector<std::string> list;
    g.GetMoveList(list);
    ASSERT_EQ(list.size(), plies);
    EXPECT_EQ(list[600].substr(0, 5), "301. ");
    EXPECT_EQ(list[601].substr(0, 14), std::string(14, ' '));

    // Step back to the start, checking every position, then forward to the end again.
    for (size_t i = plies; i-- > 0;) {
        ASSERT_TRUE(g.MoveBack()) << i;
        ASSERT_EQ(ToFen(g), positions[i]) << i;
    }
    EXPECT_FALSE(g.MoveBack());
    for (size_t i = 1; i <= plies; ++i) {
        ASSERT_TRUE(g.MoveForward()) << i;
        ASSERT_EQ(ToFen(g), positions[i]) << i;
    }
    EXPECT_FALSE(g.MoveForward());
}

namespace {

// The repetition rule as written: the current position against every earlier entry of the same
// side to move, counted afresh.
bool ThreefoldCountedAfresh(const TChessGame& g)
{
    const int firstMove = (g.WhiteToMove() && g.RecordBeginsWithBlack()) ? 2 : 1;
    const std::string& current = g.MoveHistory(g.CurrentMove(), g.WhiteToMove()).PositionText;
    int count = 0;
    for (int m = g.CurrentMove() - 1; m >= firstMove; --m)
        count += g.MoveHistory(m, g.WhiteToMove()).PositionText == current;
    return count >= 2;
}

struct WanderCase {
    const char* Name;
    const char* Fen; // the start
    std::uint32_t Seed;
};

void PrintTo(const WanderCase& c, std::ostream* os) { *os << c.Name; }

class RepetitionsWhileWandering : public ::testing::TestWithParam<WanderCase> { };

// Moves mostly of the knights between a few squares, so that positions repeat often; moves
// played, taken back, stepped through and played anew from earlier positions, which rewrites the
// record. At every step the repetition found must be the one a full count finds.
TEST_P(RepetitionsWhileWandering, AgreeWithAFullCount)
{
    TChessGame g;
    SetFen(g, GetParam().Fen);
    SeededRandom random { GetParam().Seed };
    int repetitions = 0, rewrites = 0;
    for (int step = 0; step < 3000; ++step) {
        ASSERT_EQ(g.IsThreefold(), ThreefoldCountedAfresh(g))
            << "step " << step << " at move " << g.CurrentMove() << (g.WhiteToMove() ? "w" : "b");
        repetitions += g.IsThreefold();
        const std::uint64_t what = random.Next(100);
        auto moves = LegalMoves(g);
        std::vector<PlayedMove> dance;
        for (const PlayedMove& m : moves)
            if (std::tolower(g.BoardChars()[size_t(int(m.From))]) == 'n'
                && std::string("B1C3G1F3B8C6G8F6").find(SquareName(m.To)) != std::string::npos)
                dance.push_back(m);
        if (!dance.empty() && random.Next(8) != 0) moves = dance;
        if (what < 88 && !moves.empty()) {
            rewrites += g.CurrentMove() < g.LastMove();
            const PlayedMove m = moves[random.Next(moves.size())];
            ASSERT_TRUE(g.ExecuteMove(m.From, m.To));
        } else if (what < 98) {
            g.MoveBack();
        } else {
            g.GotoPosition(int(random.Next(std::uint64_t(g.LastMove()))) + 1, random.Next(2) == 0);
        }
    }
    EXPECT_GT(repetitions, 10) << "the seed no longer repeats positions";
    EXPECT_GT(rewrites, 10) << "the seed no longer plays on from earlier positions";
}

INSTANTIATE_TEST_SUITE_P(LongGame, RepetitionsWhileWandering,
    ::testing::Values(WanderCase { "FromTheStart",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 11 },
        WanderCase {
            "BlackBegins", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 12 },
        WanderCase { "KnightsAndKings", "1n2k1n1/8/8/8/8/8/8/1N2K1N1 w - - 0 1", 13 }),
    [](const ::testing::TestParamInfo<WanderCase>& info) { return std::string(info.param.Name); });

} // namespace
