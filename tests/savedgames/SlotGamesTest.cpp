// Whole games kept with the slots: the game's section after the two of positions, its round
// trip, its deletion, and the damaged or mismatched games that open as positions only.
#include "SavedGamesSupport.h"
#include "chess/Pgn.h"
#include "support/TestBoards.h"

namespace quorvane::test {
namespace {

// Tests of whole games that are saved through the dialogs, read back from the file and opened
// again. The fixture gives the save dialog the board's recorded game as PGN, and gives the open
// dialog a callback that notes each game it is offered. A test plays moves, saves with SaveLine,
// then checks Games.GameOf, the raw file, or what OpenLine sets up. An empty WholeOpened means
// that no whole game was offered, so the slot opened from its stored position.
class SlotGames : public SavedGamesFixture {
public:
    // What the open dialog was asked to set up, one entry per call.
    std::vector<TSlotGame> WholeOpened;

    SlotGames()
    {
        // The board is read when the callback runs, so each save takes the moves played up to
        // then.
        Save.GameText = [this] { return QString::fromStdString(WritePgn(RecordedGame(*Board))); };
        Open.OpenWholeGame = [this](const TSlotGame& game) {
            WholeOpened.push_back(game);
            // True accepts the game; a callback that returns false makes the dialog fall back to
            // the slot's position.
            return true;
        };
    }

    // Chooses the open dialog's line and presses Open.
    void OpenLine(int row)
    {
        // The row counts the lines of the open dialog, not the slots: a game saved alone in slot 4
        // is row 0.
        ClickOpenLine(row);
        Open.SpeedButton1Click();
    }

    static std::vector<SanMove> Moves(const std::string& uci)
    {
        std::vector<SanMove> moves;
        // Each move takes four characters and a space, hence the step of 5: "e2e4 e7e5" is read at
        // 0 and 5. The bound lets the last move end the text and gives no moves for "".
        for (size_t i = 0; i + 4 <= uci.size(); i += 5)
            moves.push_back({ Sq(uci.substr(i, 2)), Sq(uci.substr(i + 2, 2)), 0 });
        return moves;
    }
};

// Positions are keyed by title and titles by slot, so slot 2 leads to "Old one" and from there to
// its position. There is no [Pgn] section.
const QByteArray DesignFile
    = QByteArray("[save]\nGame2=Old one\n[Game]\nOld one=") + StartText.c_str() + "\n";

TEST_F(SlotGames, AFileOfTheTwoSectionsOpensItsPositionAsBeforeAndStaysAsItIs)
{
    Spit(Path, DesignFile);
    // Moves on the board and a line in the list make the later checks prove that opening resets
    // both.
    Play(*Board, "e2e4 e7e5");
    MoveList.addItem(QStringLiteral("1. E2-E4"));
    EXPECT_FALSE(Games.GameOf(2));
    OpenLine(0);
    EXPECT_TRUE(Opened());
    EXPECT_TRUE(WholeOpened.empty());
    EXPECT_EQ(Board->Position(), StartText);
    EXPECT_EQ(Board->LastMove(), 1);
    EXPECT_EQ(MoveList.count(), 0);
    EXPECT_EQ(Slurp(Path), DesignFile);
}

TEST_F(SlotGames, ASaveKeepsTheGameInASectionAfterTheTwoOfPositions)
{
    Play(*Board, "e2e4 e7e5 g1f3");
    ASSERT_TRUE(SaveLine(4, QStringLiteral("Three")));
    const QByteArray file = Slurp(Path);
    // The two sections stand as they always did, the game's comes after them.
    const QByteArray positions = QByteArray("[save]\nGame4=Three\n[Game]\nThree=")
        + Board->Position().c_str() + "\n[Pgn]\nGame4=3 [Event \"?\"]%0A";
    EXPECT_TRUE(file.startsWith(positions)) << file.constData();
    // Three section headers with one entry each make six line ends; a raw line end inside the PGN
    // would add more.
    EXPECT_EQ(file.count('\n'), 6) << "one line for the game";
    EXPECT_TRUE(file.contains("%0A1. e4 e5 2. Nf3 *%0A\n")) << file.constData();

    const std::optional<TSlotGame> saved = Games.GameOf(4);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ShownPly, 3);
    EXPECT_EQ(saved->Game.Moves, Moves("e2e4 e7e5 g1f3"));
    EXPECT_EQ(Games.PositionOf(QStringLiteral("Three")), Board->Position());

    OpenLine(0);
    EXPECT_TRUE(Opened());
    ASSERT_EQ(WholeOpened.size(), 1u);
    EXPECT_EQ(WholeOpened[0].Game.Moves, saved->Game.Moves);
}

struct RoundTrip {
    const char* Name;
    const char* Fen; // nullptr: the initial position
    const char* Moves;
    // With three moves played and two steps back, the slot must keep half-move 1 and still hold
    // all three moves.
    int StepsBack; // the board shows an earlier position when saved
    int ShownPly;
};

// GoogleTest finds this function by its argument type and prints the case's name when a test
// fails.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.Name; }

class SlotGameRoundTrip : public SlotGames, public ::testing::WithParamInterface<RoundTrip> { };

TEST_P(SlotGameRoundTrip, ComesBackAtTheHalfMoveShown)
{
    const RoundTrip& c = GetParam();
    if (c.Fen) SetFen(*Board, c.Fen);
    Play(*Board, c.Moves);
    for (int i = 0; i < c.StepsBack; ++i)
        ASSERT_TRUE(Board->MoveBack());
    const std::string shown = Board->Position();
    ASSERT_TRUE(SaveLine(0, QStringLiteral("Trip")));

    const std::optional<TSlotGame> saved = Games.GameOf(0);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ShownPly, c.ShownPly);
    // Moves sets the third value of each move to 0, even for the promoting b7a8, so only the count
    // is compared here; the next check compares the moves in full with the board's record.
    EXPECT_EQ(saved->Game.Moves.size(), Moves(c.Moves).size());
    EXPECT_EQ(saved->Game.Moves, RecordedGame(*Board).Moves)
        << "the whole record, past the shown position";
    TChessGame replay;
    ASSERT_FALSE(PlayPgnGame(replay, saved->Game));
    EXPECT_EQ(replay.RecordBeginsWithBlack(), Board->RecordBeginsWithBlack());
}

// clang-format off
const RoundTrip RoundTrips[] = {
    { "NoMoveYet",            nullptr, "", 0, 0 },
    { "ThreeMovesAtTheEnd",   nullptr, "e2e4 e7e5 g1f3", 0, 3 },
    { "SteppedBackTwice",     nullptr, "e2e4 e7e5 g1f3", 2, 1 },
    { "CastlingAndPromotion", "r3k3/1P6/8/8/8/8/8/R3K2R w KQq - 0 1", "e1g1 e8d7 b7a8", 0, 3 },
    { "BlackBegins",          "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30", "e8d7 e1d1", 1, 1 },
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Slots, SlotGameRoundTrip, ::testing::ValuesIn(RoundTrips),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SlotGames, TagsWithEscapeSignsAndLineEndsComeBackAsWritten)
{
    // The text below is fixed, so the board must play the same 1. d4: a game that does not lead to
    // the slot's position is not used.
    Play(*Board, "d2d4");
    Save.GameText = [] {
        return QStringLiteral(
            "[Event \"100% %0A sure\"]\r\n[White \"A\"]\n\n1. d4 {[%clk 0:05:00]} *\n");
    };
    ASSERT_TRUE(SaveLine(1, QStringLiteral("Odd")));
    // The percent sign is itself escaped, so a typed "%0A" is stored as "%250A" and comes back as
    // three characters, not as a line end.
    EXPECT_TRUE(Slurp(Path).contains("Game1=1 [Event \"100%25 %250A sure\"]%0D%0A[White"));
    const std::optional<TSlotGame> saved = Games.GameOf(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Game.Tag("Event"), "100% %0A sure");
    EXPECT_EQ(saved->Game.Tag("White"), "A");
}

TEST_F(SlotGames, DeleteTakesTheSlotsGameWithItAndLeavesTheOthers)
{
    Play(*Board, "e2e4");
    ASSERT_TRUE(SaveLine(3, QStringLiteral("First")));
    Play(*Board, "e7e5");
    ASSERT_TRUE(SaveLine(5, QStringLiteral("Second")));
    // Row 0 is slot 3, the lower of the two used slots.
    ClickOpenLine(0);
    Open.SpeedButton3Click();
    EXPECT_FALSE(Games.GameOf(3));
    EXPECT_FALSE(Slurp(Path).contains("Game3="));
    ASSERT_TRUE(Games.GameOf(5));
    EXPECT_EQ(Games.GameOf(5)->Game.Moves, Moves("e2e4 e7e5"));
    EXPECT_EQ(OpenLines(), QStringList { "Second" });
}

TEST_F(SlotGames, AGameTooLongToKeepIsLeftOutAndTakesTheOlderOneAway)
{
    Play(*Board, "e2e4");
    ASSERT_TRUE(SaveLine(0, QStringLiteral("Long")));
    ASSERT_TRUE(Games.GameOf(0));
    Save.GameText = [] {
        // The comment alone has LargestGameText letters, so with the tag and the move the text is
        // over the limit.
        return QStringLiteral("[Event \"x\"]\n\n1. e4 {%1} *\n")
            .arg(QString(TSavedGames::LargestGameText, QLatin1Char('a')));
    };
    ASSERT_TRUE(SaveLine(0, QStringLiteral("Long")));
    // The board has not moved since the first save, so the older game would still fit the position
    // if it were left; no game here means that it was removed.
    EXPECT_FALSE(Games.GameOf(0));
    EXPECT_LT(Slurp(Path).size(), 1024);
    EXPECT_EQ(Games.PositionOf(QStringLiteral("Long")), Board->Position());
}

// A slot's game that cannot be used: the slot opens as its position, the other slots stay.
struct Unusable {
    const char* Name;
    // Written to the file as it stands, without escaping, so a case can hold a broken escape.
    const char* Value; // the slot's line in the game section
};

void PrintTo(const Unusable& c, std::ostream* os) { *os << c.Name; }

class UnusableSlotGame : public SlotGames, public ::testing::WithParamInterface<Unusable> { };

TEST_P(UnusableSlotGame, OpensThePositionAsBeforeAndLosesNoSlot)
{
    // Slot 0 is a good game after 1. e4 e5; slot 1 has the position after 1. e4 and the game
    // under test.
    Play(*Board, "e2e4");
    // Must be taken between the two moves: it is slot 1's position, while the board goes on to
    // slot 0's.
    const std::string afterE4 = Board->Position();
    Play(*Board, "e7e5");
    const QByteArray file = QByteArray("[save]\nGame0=Good\nGame1=Bad\n[Game]\nGood=")
        + Board->Position().c_str() + "\nBad=" + afterE4.c_str()
        + "\n[Pgn]\nGame0=2 1. e4 e5 *\nGame1=" + GetParam().Value + "\n";
    Spit(Path, file);
    ASSERT_TRUE(Games.GameOf(0));

    // A game must be readable and legal, and its half-move must lead to the slot's position. "2 1.
    // e4 *" asks for a second half-move that the game lacks; "0 1. e4 *" is a sound game but shows
    // the initial position instead of the one after 1. e4.
    EXPECT_FALSE(Games.GameOf(1));
    OpenLine(1);
    EXPECT_TRUE(Opened());
    EXPECT_TRUE(WholeOpened.empty());
    // The board stood after 1. e4 e5, so this position can only come from the slot.
    EXPECT_EQ(Board->Position(), afterE4);
    EXPECT_EQ(Board->LastMove(), 1) << "a new game with the position only";
    EXPECT_EQ(OpenLines(), (QStringList { "Good", "Bad" }));
    ASSERT_TRUE(Games.GameOf(0));
    // Opening leaves even the unusable entry in place, byte for byte.
    EXPECT_EQ(Slurp(Path), file);
}

// clang-format off
const Unusable UnusableGames[] = {
    { "NoHalfMoveNumber",      "[Event \"?\"]%0A1. e4 *" },
    { "WordForTheHalfMove",    "one 1. e4 *" },
    { "NegativeHalfMove",      "-1 1. e4 *" },
    { "HalfMoveBeyondTheGame", "2 1. e4 *" },
    { "UnknownEscape",         "1 1. e4%ZZ *" },
    { "EscapeCutShort",        "1 1. e4 *%0" },
    { "NotAGame",              "1 {only a comment}" },
    { "IllegalMove",           "1 1. e5 *" },
    { "AnotherPosition",       "1 1. d4 *" },
    { "AnotherHalfMove",       "0 1. e4 *" },
    { "Empty",                 "" },
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Slots, UnusableSlotGame, ::testing::ValuesIn(UnusableGames),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SlotGames, WithoutTheWholeGameWantedTheSlotOpensAsItsPosition)
{
    Play(*Board, "e2e4 e7e5");
    ASSERT_TRUE(SaveLine(0, QStringLiteral("Two")));
    Open.OpenWholeGame = [this](const TSlotGame& game) {
        WholeOpened.push_back(game);
        return false; // the option is off
    };
    // Clears the board, so that the position checked below must come from the slot and not from
    // the moves just played.
    Board->NewGame();
    OpenLine(0);
    EXPECT_TRUE(Opened());
    // The game was offered once and declined, unlike an unusable game, which is not offered.
    EXPECT_EQ(WholeOpened.size(), 1u);
    EXPECT_EQ(Board->LastMove(), 1);
    EXPECT_TRUE(Board->WhiteToMove());
    EXPECT_EQ(Board->Position(), *Games.PositionOf(QStringLiteral("Two")));
}

} // namespace
} // namespace quorvane::test
