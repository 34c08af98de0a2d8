// Games longer than 256 moves: recording, listing, stepping and repetition keep working.
#include "support/SeededRandom.h"
#include "support/TestBoards.h"

#include <cstdint>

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
