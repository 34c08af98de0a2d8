// Repetition, stepping through the record, and the move list.
#include "support/TestBoards.h"

#include <algorithm>

using namespace quorvane;
using namespace quorvane::test;

TEST(Record, ThreefoldAfterTheKnightDanceTwice)
{
    LoggingGame g;
    Play(g, "g1f3 g8f6 f3g1 f6g8");
    EXPECT_FALSE(g.IsThreefold()); // the start position has occurred twice
    Play(g, "g1f3 g8f6 f3g1");
    EXPECT_FALSE(g.IsThreefold());
    g.Log.clear();
    Play(g, "f6g8");
    EXPECT_TRUE(g.IsThreefold());
    EXPECT_EQ(
        g.Log, (std::vector<std::string> { "LegalMove F6-G8", "Threefold", "Draw", "Paint" }));
    EXPECT_TRUE(g.GameOver());
    EXPECT_FALSE(g.ExecuteMove(Square::E2, Square::E4));
}

TEST(Record, RepetitionCountsOnlyPositionsWithTheSameSideToMove)
{
    // The same placement with the other side to move is another position: the rook shuffle
    // below repeats each placement with alternating sides and is no repetition.
    LoggingGame g;
    SetFen(g, "4k3/8/8/8/8/8/8/R3K3 w - -");
    Play(g, "a1a2 e8d8 a2a1 d8d7 a1a2 d7e8 a2a1 e8d8 a1a2 d8d7 a2a1 d7e8");
    EXPECT_FALSE(g.IsThreefold()); // the start placement with White to move: 2nd time
    Play(g, "a1a2"); // refused while either side's entries counted
    EXPECT_FALSE(g.IsThreefold());
    Play(g, "e8d8 a2a1");
    EXPECT_FALSE(g.IsThreefold());
    EXPECT_EQ(std::count(g.Log.begin(), g.Log.end(), "Threefold"), 0);

    Play(g, "d8e8"); // the start placement with White to move: 3rd time
    EXPECT_TRUE(g.IsThreefold());
    EXPECT_EQ(g.Log.back(), "Paint");
    EXPECT_EQ(g.Log[g.Log.size() - 3], "Threefold");
    EXPECT_FALSE(g.ExecuteMove(Square::A1, Square::A2));

    // A placement seen twice with White to move, reached now with Black to move, is new.
    TChessGame b;
    SetFen(b, "4k3/8/8/8/8/8/8/R3K3 w - -");
    Play(b, "a1a2 e8d8 a2a1 d8e8 a1a2 e8d8 a2a3 d8e8 a3a1");
    EXPECT_FALSE(b.IsThreefold());
}

TEST(Record, EntriesHoldThePositionsOfTheGame)
{
    TChessGame g;
    Play(g, "e2e4 e7e5");
    const MoveInfo& first = g.MoveHistory(1, true);
    EXPECT_EQ(first.PositionText, StartPositionText);
    EXPECT_EQ(first.OldSq, Square::E2);
    EXPECT_EQ(first.NewSq, Square::E4);
    EXPECT_EQ(first.Castling.Bits(), 15);
    const MoveInfo& second = g.MoveHistory(1, false);
    EXPECT_EQ(second.EnPassantSq, Square::E3);
    EXPECT_EQ(second.NewSq, Square::E5);
    const MoveInfo& now = g.MoveHistory(2, true);
    EXPECT_EQ(now.PositionText, g.Position());
    EXPECT_EQ(now.EnPassantSq, Square::E6);
    EXPECT_EQ(g.LastMove(), 2);
    EXPECT_TRUE(g.LastWhiteToMove());
}

TEST(Navigation, BackAndForthToTheEnds)
{
    LoggingGame g;
    Play(g, "e2e4 e7e5 g1f3");
    g.Log.clear();
    const std::string end = ToFen(g);
    EXPECT_TRUE(g.MoveBack());
    EXPECT_TRUE(g.MoveBack());
    EXPECT_TRUE(g.MoveBack());
    EXPECT_EQ(g.Position(), StartPositionText);
    EXPECT_TRUE(g.WhiteToMove());
    EXPECT_EQ(g.CurrentMove(), 1);
    const int stops = g.StopCalls;
    EXPECT_FALSE(g.MoveBack());
    EXPECT_EQ(g.StopCalls, stops + 1);
    EXPECT_EQ(g.Position(), StartPositionText);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(g.MoveForward());
    EXPECT_EQ(ToFen(g), end);
    EXPECT_FALSE(g.MoveForward());
    EXPECT_EQ(g.StartCalls, 0);
    EXPECT_TRUE(g.Log.empty()); // stepping fires no event
}

TEST(Navigation, RestoresEnPassantAndCastlingRights)
{
    TChessGame g;
    Play(g, "e2e4 d7d5 e4e5 f7f5 e1e2");
    EXPECT_EQ(g.CastlingAllowed().Bits(), 12);
    EXPECT_EQ(g.EnPassant(), Square::None);
    ASSERT_TRUE(g.MoveBack()); // before e1e2: f6 en passant, all rights
    EXPECT_EQ(g.EnPassant(), Square::F6);
    EXPECT_EQ(g.CastlingAllowed().Bits(), 15);
    EXPECT_TRUE(g.IsLegalMove(Square::E5, Square::F6));
    ASSERT_TRUE(g.MoveBack());
    EXPECT_EQ(g.EnPassant(), Square::None);
    ASSERT_TRUE(g.MoveForward());
    ASSERT_TRUE(g.MoveForward());
    EXPECT_EQ(g.CastlingAllowed().Bits(), 12);
}

TEST(Navigation, GotoPositionBoundsAndRepaint)
{
    LoggingGame g;
    EXPECT_FALSE(g.MoveBack()); // (0, Black) lies before the beginning
    EXPECT_FALSE(g.MoveForward()); // (1, Black) lies after the end
    Play(g, "e2e4 e7e5");
    g.LogDisplay = true;
    g.Log.clear();
    EXPECT_FALSE(g.GotoPosition(2, false));
    EXPECT_FALSE(g.GotoPosition(0, true));
    EXPECT_FALSE(g.GotoPosition(-2147483647 - 1, true));
    EXPECT_FALSE(g.GotoPosition(2147483647, false));
    EXPECT_TRUE(g.Log.empty());
    EXPECT_TRUE(g.GotoPosition(1, false));
    EXPECT_EQ(g.Log, (std::vector<std::string> { "RedrawChanged" }));
    EXPECT_FALSE(g.WhiteToMove());
    EXPECT_EQ(g.EnPassant(), Square::E3);
}

TEST(Navigation, ANewLineAfterSteppingBackReplacesTheOldOne)
{
    TChessGame g;
    Play(g, "e2e4 e7e5 g1f3");
    ASSERT_TRUE(g.MoveBack());
    ASSERT_TRUE(g.MoveBack());
    Play(g, "c7c5");
    EXPECT_FALSE(g.MoveForward());
    std::vector<std::string> list;
    g.GetMoveList(list);
    EXPECT_EQ(list, (std::vector<std::string> { "1. E2-E4", "              C7-C5" }));
}

TEST(MoveList, FormatAndSteppedBackGame)
{
    TChessGame g;
    std::vector<std::string> list;
    g.GetMoveList(list);
    EXPECT_TRUE(list.empty());

    Play(g, "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1");
    list = { "kept" };
    g.GetMoveList(list);
    const std::vector<std::string> expected = { "kept", "1. E2-E4", "              E7-E5",
        "2. G1-F3", "              B8-C6", "3. F1-C4", "              G8-F6", "4. E1-G1" };
    EXPECT_EQ(list, expected);
    EXPECT_EQ(std::string(14, ' ') + "E7-E5", list[2]);

    // Stepping back does not shorten the list.
    ASSERT_TRUE(g.MoveBack());
    ASSERT_TRUE(g.MoveBack());
    list = { "kept" };
    g.GetMoveList(list);
    EXPECT_EQ(list, expected);
}
