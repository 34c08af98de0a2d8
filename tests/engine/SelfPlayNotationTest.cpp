// Games the engine plays against itself survive a trip through PGN: written from the board's
// record, read back, and replayed to the same moves and the same final position.
#include "EngineTestSupport.h"
#include "chess/Pgn.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct SelfPlayCase {
    const char* Name;
    const char* Fen;
};

void PrintTo(const SelfPlayCase& c, std::ostream* os) { *os << c.Name; }

class SelfPlayRoundTrip : public ::testing::TestWithParam<SelfPlayCase> { };

constexpr int MaxPlies = 80;

TEST_P(SelfPlayRoundTrip, PgnGivesBackTheSameGame)
{
    LoadedEngine e(GetParam().Fen);
    e.Depth = 2;
    for (int ply = 0; ply < MaxPlies && !e.Game.GameEnded(); ++ply) {
        e->LoadPosition();
        e->BuildScoreTables();
        e->CalculateMove();
        const std::uint32_t move = e->BestLine[0][0];
        // Promotions take every piece in turn, as a person's choice would.
        e.Game.SetPromotionPiece("qnrb"[ply % 4]);
        if (!e.Game.ExecuteMove(RulesSquare(MoveFrom(move)), RulesSquare(MoveTo(move)))) break;
    }
    const PgnGame played = RecordedGame(e.Game);
    ASSERT_GT(played.Moves.size(), 10u);

    const std::string text = WritePgn(played);
    PgnGame read;
    const auto err = ReadPgn(text, read);
    ASSERT_FALSE(err) << err->Message << "\n" << text;
    EXPECT_EQ(read.Moves, played.Moves) << text;
    EXPECT_EQ(read.Result, played.Result);
    EXPECT_EQ(ToFen(read.Start), ToFen(played.Start));

    TChessGame replayed;
    ASSERT_FALSE(PlayPgnGame(replayed, read));
    EXPECT_EQ(ToFenWithCounters(replayed), ToFenWithCounters(e.Game)) << text;
}

// clang-format off
const SelfPlayCase SelfPlayCases[] = {
    { "Initial",      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
    { "BlackToMove",  "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1" },
    { "Kiwipete",     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" },
    { "Promotions",   "8/PPP4k/8/8/8/8/5ppp/K7 w - - 0 50" },
    { "Endgame",      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notation, SelfPlayRoundTrip, ::testing::ValuesIn(SelfPlayCases),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
