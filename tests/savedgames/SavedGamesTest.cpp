// The saved games' rules through both dialogs, the position round trip, old and damaged files,
// failed writes and a process killed in the middle of a save.
#include "SavedGamesSupport.h"
#include "profile/ReadOnlyFolder.h"
#include "support/BoardTestSupport.h"
#include "support/SeededRandom.h"
#include "support/TestBoards.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

namespace quorvane::test {
namespace {

// Gives the expected content of a list in which every line reads the same, so a test can compare
// whole lists and then change the one line it is about.
QStringList Repeat(const QString& s, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << s;
    return l;
}

// ---- The rules of the slots, one test each ----------------------------------------------------

class SavedGamesRules : public SavedGamesFixture { };

// Listing the slots and pressing the buttons with no line chosen must not create the file. Slurp
// answers "<missing>" when it cannot open the path, so the last check shows that nothing was
// written.
TEST_F(SavedGamesRules, FreshFileListsTwentyEmptySlotsAndNothingToOpen)
{
    EXPECT_EQ(SaveLines(), Repeat(QStringLiteral("Empty"), 20));
    EXPECT_TRUE(OpenLines().isEmpty());
    EXPECT_FALSE(Open.SpeedButton1->isEnabled());
    EXPECT_FALSE(Open.SpeedButton3->isEnabled());
    Open.SpeedButton1Click(); // nothing chosen: nothing happens
    Open.SpeedButton3Click();
    EXPECT_FALSE(Opened());
    // Line -1 makes SaveLine press Save without selecting a row, so the dialog has to stop before
    // it asks for a title.
    EXPECT_FALSE(SaveLine(-1, QStringLiteral("x")));
    EXPECT_TRUE(Proposed.empty());
    EXPECT_EQ(Slurp(Path), "<missing>");
}

TEST_F(SavedGamesRules, SaveIntoLine5ProposesGame6AndWritesGame5)
{
    EXPECT_TRUE(SaveLine(5, { QStringLiteral("Game6") }));
    EXPECT_EQ(Proposed, std::vector<QString> { "Game6" });
    // The whole file is compared, because its layout is what other tests write by hand: [save]
    // maps a slot to its title, and [Game] maps that title to the 64 squares. The title is
    // therefore the key of the position, which the tests on renamed, shared and case-differing
    // titles build on.
    EXPECT_EQ(
        Slurp(Path), QByteArray("[save]\nGame5=Game6\n[Game]\nGame6=") + StartText.c_str() + "\n");
    QStringList lines = Repeat(QStringLiteral("Empty"), 20);
    lines[5] = QStringLiteral("Game6");
    EXPECT_EQ(SaveLines(), lines);
    EXPECT_EQ(OpenLines(), QStringList { "Game6" });
}

// A std::nullopt answer stands for Cancel, as opposed to an empty QString, which is a valid title.
TEST_F(SavedGamesRules, QueryCancelledWritesNothingAndKeepsTheDialogOpen)
{
    EXPECT_FALSE(SaveLine(0, { std::nullopt }));
    EXPECT_EQ(Proposed, std::vector<QString> { "Game1" });
    EXPECT_EQ(Slurp(Path), "<missing>");
}

TEST_F(SavedGamesRules, ResaveProposesTheTitleAndOverwritesItsPosition)
{
    ASSERT_TRUE(SaveLine(19, QStringLiteral("Mine")));
    EXPECT_EQ(Proposed, std::vector<QString> { "Game20" });
    Board->SetPosition(EdgeBlankText);
    ASSERT_TRUE(SaveLine(19, QStringLiteral("Mine")));
    EXPECT_EQ(Proposed, std::vector<QString> { "Mine" });
    EXPECT_EQ(Games.PositionOf(QStringLiteral("Mine")), EdgeBlankText);
    // The slot's own line is "Game19=Mine", which does not contain "Mine=", so the count covers
    // position lines alone. A count of 2 would mean that the second save had added a line instead
    // of replacing the first.
    EXPECT_EQ(Slurp(Path).count("Mine="), 1);
}

// Since positions are filed under titles, a new title for slot 2 adds a second position and leaves
// the one under "Old" in the file. The open list is built from the slots, so "Old" can no longer
// be chosen there although its position still exists.
TEST_F(SavedGamesRules, RenameLeavesTheOldTitlesPosition)
{
    ASSERT_TRUE(SaveLine(2, QStringLiteral("Old")));
    Board->SetPosition(EdgeBlankText);
    ASSERT_TRUE(SaveLine(2, QStringLiteral("New")));
    EXPECT_EQ(Games.SlotTitle(2, {}), "New");
    EXPECT_EQ(Games.PositionOf(QStringLiteral("Old")), StartText);
    EXPECT_EQ(Games.PositionOf(QStringLiteral("New")), EdgeBlankText);
    EXPECT_EQ(OpenLines(), QStringList { "New" });
}

// The two slots keep their own spelling, but keys are compared without regard to case, so the save
// into slot 1 also replaces the position that slot 0 opens.
TEST_F(SavedGamesRules, TitlesDifferingOnlyInCaseShareOnePosition)
{
    ASSERT_TRUE(SaveLine(0, QStringLiteral("Abc")));
    Board->SetPosition(EdgeBlankText);
    ASSERT_TRUE(SaveLine(1, QStringLiteral("ABC")));
    EXPECT_EQ(Games.PositionOf(QStringLiteral("Abc")), EdgeBlankText);
    // The text is lowered first so that the count does not depend on which spelling the key kept.
    // The slot lines end in the title with no equals sign after it and are not counted.
    EXPECT_EQ(Slurp(Path).toLower().count("abc="), 1);
    EXPECT_EQ(OpenLines(), (QStringList { "Abc", "ABC" }));
}

// An empty title is a stored value and differs from a slot without a line: the save list shows ""
// rather than "Empty", and the position is filed under an empty key. The open list leaves such a
// slot out.
TEST_F(SavedGamesRules, EmptyTitleIsStoredShownInSaveListNotInOpenList)
{
    ASSERT_TRUE(SaveLine(3, QString()));
    EXPECT_EQ(SaveLines()[3], "");
    EXPECT_TRUE(OpenLines().isEmpty());
    EXPECT_EQ(Games.PositionOf(QString()), StartText);
    EXPECT_TRUE(Slurp(Path).contains("\nGame3=\n"));
    // The next save into it proposes the empty title again.
    ASSERT_TRUE(SaveLine(3, QStringLiteral("x")));
    // The proposal is "" and not "Game4", which is what a slot without a stored title would
    // propose.
    EXPECT_EQ(Proposed, std::vector<QString> { "" });
}

// "Empty" is also the text the save list shows for a free slot, so the save dialog proposes
// "Game8" again instead of the stored title. The open list does show the slot, because a title is
// really stored there.
TEST_F(SavedGamesRules, EmptyTypedAsTitleIsStoredAndProposesGameNAgain)
{
    ASSERT_TRUE(SaveLine(7, QStringLiteral("Empty")));
    // The second argument is what SlotTitle returns when the slot has no line. With {} as that
    // default, the answer "Empty" can only come from the file.
    EXPECT_EQ(Games.SlotTitle(7, {}), "Empty");
    EXPECT_EQ(OpenLines(), QStringList { "Empty" });
    ASSERT_TRUE(SaveLine(7, QStringLiteral("Empty")));
    EXPECT_EQ(Proposed, std::vector<QString> { "Game8" });
}

// Each refused text comes back as the initial text of the next query, so the user can correct it.
// Six answers give six queries: the first proposes "Game1", the other five repeat the refused
// titles, and the sixth answer "x" is accepted.
TEST_F(SavedGamesRules, TitleTheFileCannotHoldIsRefusedAndAskedAgainWithTheText)
{
    ASSERT_TRUE(SaveLine(0,
        { QStringLiteral("a=b"), QStringLiteral("[x"), QStringLiteral(";x"), QStringLiteral(" x "),
            QStringLiteral("x\ny"), QStringLiteral("x") }));
    EXPECT_EQ(Proposed, (std::vector<QString> { "Game1", "a=b", "[x", ";x", " x ", "x\ny" }));
    // Five messages for six answers: one for each refused title and none for "x".
    ASSERT_EQ(Errors.size(), 5u);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("equals sign")));
    EXPECT_EQ(Games.SlotTitle(0, {}), "x");
    // Refused, then cancelled: nothing written.
    EXPECT_FALSE(SaveLine(1, { QStringLiteral("a=b"), std::nullopt }));
    EXPECT_EQ(Games.SlotTitle(1, QStringLiteral("none")), "none");
}

TEST_F(SavedGamesRules, FinishedGameCanBeSaved)
{
    Board->OnMate = [](auto&&...) {};
    // These four half-moves are the shortest possible mate: the queen on h4 mates the white king
    // on e1.
    Play(*Board, "f2f3 e7e5 g2g4 d8h4");
    ASSERT_TRUE(Board->GameOver());
    ASSERT_TRUE(SaveLine(0, QStringLiteral("Mated")));
    EXPECT_EQ(Games.PositionOf(QStringLiteral("Mated")), Board->Position());
}

TEST_F(SavedGamesRules, OpenGivesWhiteTheMoveAndAnEmptyMoveListAndStartsNoComputer)
{
    // A board painted before (its thread has made its first turn test), on which the
    // computer plays White.
    Board->Paint();
    TChessThread* thread = Board->SearchThread();
    // One finished cycle on a parked thread is the baseline. The check at the end expects the
    // count still to be 1, so the test must not go on while the first turn test is still running.
    ASSERT_TRUE(WaitFor([&] { return thread->IsParked() && thread->Cycles == 1; }));
    Board->BeginLoading();
    Board->SetComputerPlaysWhite(true);
    Board->EndLoading();
    // Slot 4 is the one slot in use, so it is row 0 of the open list: rows count the listed
    // titles, not the slots.
    Games.Save(4, QStringLiteral("G"), EdgeBlankText);
    // Black is given the move and the list two entries so that the later checks prove Open resets
    // both. On a fresh board they would hold without it.
    Board->SetWhiteToMove(false);
    MoveList.addItems({ QStringLiteral("1. e2-e4"), QStringLiteral("e7-e5") });
    Open.SetBackground(QPixmap());
    ClickOpenLine(0);
    Open.SpeedButton1Click();
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Board->Position(), EdgeBlankText);
    EXPECT_TRUE(Board->WhiteToMove());
    EXPECT_EQ(Board->CurrentMove(), 1);
    EXPECT_EQ(MoveList.count(), 0);
    // A search that Open had started by mistake might not show at once, so some time passes before
    // the thread is examined.
    Spin(50);
    EXPECT_FALSE(Board->Thinking());
    EXPECT_EQ(thread->Cycles, 1u) << "the computer was started";
}

// Open replaces the position but leaves the panel's enabled state alone; whoever disabled the
// panel after the mate has to enable it again.
TEST_F(SavedGamesRules, OpenAfterMateLeavesTheBoardPanelDisabled)
{
    Board->OnMate = [](auto&&...) {};
    Play(*Board, "f2f3 e7e5 g2g4 d8h4");
    ASSERT_TRUE(Board->GameOver());
    Panel.setEnabled(false); // what the game window does at mate
    Games.Save(0, QStringLiteral("G"), StartText);
    ClickOpenLine(0);
    Open.SpeedButton1Click();
    EXPECT_EQ(Board->Position(), StartText);
    EXPECT_FALSE(Panel.isEnabled());
}

TEST_F(SavedGamesRules, DoubleClickOpens)
{
    Games.Save(0, QStringLiteral("G"), EdgeBlankText);
    ClickOpenLine(0);
    emit Open.ListBox1->itemDoubleClicked(Open.ListBox1->item(0));
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Board->Position(), EdgeBlankText);
}

// Slots 1, 6 and 9 become rows 0, 1 and 2. Deleting row 0 removes slot 1's line and the position
// under "X", which slot 6 shares, so slot 6 stays listed with no position behind it.
TEST_F(SavedGamesRules, DeleteWithASharedTitleRemovesTheFirstSlotAndThePosition)
{
    Games.Save(1, QStringLiteral("X"), EdgeBlankText);
    Games.Save(6, QStringLiteral("X"), EdgeBlankText);
    Games.Save(9, QStringLiteral("Y"), StartText);
    ClickOpenLine(0);
    EXPECT_EQ(Open.ChessBrd1->Position(), EdgeBlankText);
    Open.SpeedButton3Click();
    // The list is read directly and not through OpenLines, which would call FormShow and rebuild
    // it. This shows that the delete refreshed the list itself.
    EXPECT_EQ(Lines(Open.ListBox1), (QStringList { "X", "Y" }));
    EXPECT_EQ(Open.ListBox1->currentRow(), -1);
    EXPECT_FALSE(Open.SpeedButton1->isEnabled());
    EXPECT_FALSE(Open.SpeedButton3->isEnabled());
    EXPECT_EQ(Open.ChessBrd1->Position(), EdgeBlankText) << "the preview keeps it";
    EXPECT_EQ(Games.SlotTitle(1, QStringLiteral("gone")), "gone");
    EXPECT_EQ(Games.PositionOf(QStringLiteral("X")), std::nullopt);
    EXPECT_FALSE(Opened());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(SavedGamesRules, TitleWithNoPositionPreviewsNothingAndOpenOnlyCloses)
{
    Games.Save(0, QStringLiteral("Y"), EdgeBlankText);
    // Games.Save writes a title together with its position, so a title without one has to be
    // written through the profile file. The section is spelled "Save" here and "[save]" in the
    // file, and both must mean the same section for "Lost" to be listed.
    TProfileFile(Path).WriteString(
        QStringLiteral("Save"), QStringLiteral("Game2"), QStringLiteral("Lost"));
    Board->SetPosition(StartText);
    MoveList.addItem(QStringLiteral("1. e2-e4"));
    // The first click puts a position other than the start on the preview, so the check after the
    // second click can tell "left alone" from "reset".
    ClickOpenLine(0);
    ClickOpenLine(1);
    EXPECT_TRUE(Open.SpeedButton1->isEnabled());
    EXPECT_TRUE(Open.SpeedButton3->isEnabled());
    EXPECT_EQ(Open.ChessBrd1->Position(), EdgeBlankText);
    Open.SpeedButton1Click();
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Board->Position(), StartText);
    EXPECT_EQ(MoveList.count(), 1);
}

// ---- Positions no game can reach ----------------------------------------------------------------

struct ImpossibleSlot {
    // Goes into the failure output through PrintTo and plays no part in the checks.
    const char* What;
    const char* Placement; // the saved position, as a FEN placement
    const char* Says; // the end of the message, after "cannot be opened: "
};

// GoogleTest finds this function by argument-dependent lookup, so it has to be in the namespace of
// ImpossibleSlot. Without it a failing case would be printed as raw bytes.
void PrintTo(const ImpossibleSlot& c, std::ostream* os) { *os << c.What; }

class SavedGamesImpossible : public SavedGamesFixture,
                             public ::testing::WithParamInterface<ImpossibleSlot> { };

// A slot edited by hand or written by another program: the preview and Open refuse it with a
// message, the boards keep their positions, and the file stays as it was.
TEST_P(SavedGamesImpossible, PreviewAndOpenRefuseItAndTheFileStays)
{
    // ParseFen returns something true on an error, hence ASSERT_FALSE. It reads the placement
    // without asking whether a game can reach it, so these positions pass here and are refused
    // later by the dialog.
    FenPosition saved;
    ASSERT_FALSE(ParseFen(GetParam().Placement, saved));
    // Games.Save stores the text without judging it; the refusal belongs to opening. Slots 3 and 5
    // become rows 0 and 1.
    Games.Save(3, QStringLiteral("Odd"), saved.PositionText);
    Games.Save(5, QStringLiteral("Fine"), EdgeBlankText);
    const QByteArray file = Slurp(Path);
    Board->SetPosition(StartText);
    MoveList.addItem(QStringLiteral("1. e2-e4"));
    const QString says
        = QStringLiteral("The saved game \"Odd\" cannot be opened: ") + GetParam().Says;

    ClickOpenLine(1); // "Fine": the preview shows it
    ClickOpenLine(0);
    // One message, although ClickOpenLine both selects the row and calls the click handler.
    EXPECT_EQ(Errors, std::vector<QString> { says });
    EXPECT_EQ(Open.ChessBrd1->Position(), EdgeBlankText);
    // The click that follows the selection of a line says nothing more.
    Open.ListBox1Click();
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_TRUE(Open.SpeedButton1->isEnabled());
    EXPECT_TRUE(Open.SpeedButton3->isEnabled());

    Open.SpeedButton1Click();
    // Open checks the position again and reports it itself, so the same text appears a second
    // time.
    EXPECT_EQ(Errors, (std::vector<QString> { says, says }));
    EXPECT_FALSE(Opened());
    EXPECT_EQ(Board->Position(), StartText);
    EXPECT_EQ(MoveList.count(), 1);
    EXPECT_EQ(Slurp(Path), file);

    // The other line still opens.
    ClickOpenLine(1);
    Open.SpeedButton1Click();
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Board->Position(), EdgeBlankText);
    EXPECT_EQ(Errors.size(), 2u);
}

// clang-format off
const ImpossibleSlot ImpossibleSlots[] = {
    { "two white kings and no black king", "8/8/8/8/8/8/8/K3K3",
        "a game needs one white king and one black king, and this position has 2 white and 0 "
        "black kings." },
    { "no black king", "8/8/8/8/8/8/8/4K3",
        "a game needs one white king and one black king, and this position has 1 white and 0 "
        "black kings." },
    { "queens only", "QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ",
        "a game needs one white king and one black king, and this position has 0 white and 0 "
        "black kings." },
    { "a white pawn on the last rank", "P3k3/8/8/8/8/8/8/4K3",
        "there is a white pawn on A8, and no pawn can stand on the first or the last rank." },
    { "a black pawn on the last rank", "4k3/8/8/8/8/8/8/4K2p",
        "there is a black pawn on H1, and no pawn can stand on the first or the last rank." },
    { "a white pawn on its first rank", "4k3/8/8/8/8/8/8/P3K3",
        "there is a white pawn on A1, and no pawn can stand on the first or the last rank." },
    { "Black in check with White to move", "4k3/8/8/8/8/8/8/4R1K1",
        "Black's king is in check, but it is White's turn to move." },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Slots, SavedGamesImpossible, ::testing::ValuesIn(ImpossibleSlots));

// Whatever a slot holds, Open either puts a position the game check accepts on the main board or
// refuses it and leaves the board as it was: start positions with pieces taken away, moved,
// added or written as other letters, some cut short.
TEST_F(SavedGamesRules, AnySlotOpensAPlayablePositionOrIsRefused)
{
    // The seed is fixed, so a failure comes back with the same texts on the next run.
    SeededRandom random { 29 };
    // Fourteen characters: the blank of an empty square, the twelve pieces, and "x", which is no
    // piece at all.
    const std::string letters = " PNBRQKpnbrqkx";
    int opened = 0, refused = 0;
    for (int i = 0; i < 150; ++i) {
        std::string text = StartText;
        // Up to five squares are overwritten. A draw may hit the same square twice or write the
        // letter already there, so some texts remain the start position.
        for (int n = int(random.Next(6)); n > 0; --n)
            text[random.Next(64)] = letters[random.Next(letters.size())];
        if (random.Next(8) == 0) text.resize(random.Next(64));
        // The test for an empty text comes first because front() and back() are undefined on an
        // empty string. A full text with a blank a8 grows to 65 characters here, so texts that are
        // too long are tried as well as those cut short.
        if (text.empty() || text.front() == ' ' || text.back() == ' ') text += "x";
        ASSERT_FALSE(Games.Save(0, QStringLiteral("R"), text));
        Board->SetPosition(StartText);
        Errors.clear();
        ClickOpenLine(0);
        Open.SpeedButton1Click();
        if (Opened()) {
            ++opened;
            EXPECT_TRUE(Errors.empty()) << text;
            FenPosition now;
            // The board is examined after opening, not the saved text, so the check covers
            // whatever Open made of it.
            ASSERT_FALSE(ParseFen(ToFen(*Board), now));
            EXPECT_FALSE(CheckGameFen(now)) << text;
        } else {
            ++refused;
            // One message comes from the preview when the line is selected and one from Open.
            EXPECT_EQ(Errors.size(), 2u) << text;
            EXPECT_EQ(Board->Position(), StartText) << text;
        }
    }
    // Both branches must be well represented in the 150 rounds; otherwise the test could pass
    // while opening or refusing nearly everything.
    EXPECT_GT(opened, 30);
    EXPECT_GT(refused, 30);
}

// The saved text has squares but no castling rights, so Open derives them. White has a king on e1
// and a rook on h1, which gives K; Black has a king on e8 and a rook on a8, which gives q. The
// empty corners a1 and h8 rule out Q and k.
TEST_F(SavedGamesRules, OpenKeepsOnlyTheCastlingRightsWhoseKingAndRookAreHome)
{
    FenPosition saved;
    ASSERT_FALSE(ParseFen("r3k3/8/8/8/8/8/8/4K2R", saved));
    Games.Save(0, QStringLiteral("Rooks"), saved.PositionText);
    ClickOpenLine(0);
    Open.SpeedButton1Click();
    ASSERT_TRUE(Opened());
    EXPECT_EQ(ToFen(*Board), "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1");
}

// ---- Files ------------------------------------------------------------------------------------

class SavedGamesFiles : public SavedGamesFixture { };

TEST_F(SavedGamesFiles, BlankEdgedPositionComesBackSquareForSquare)
{
    Board->SetPosition(EdgeBlankText);
    ASSERT_TRUE(SaveLine(0, QStringLiteral("Edges")));
    // A value with blanks at its ends is written in quotes, since a profile file drops blanks
    // around a bare value. Losing the blank for a8 would shift every piece by one square.
    EXPECT_TRUE(Slurp(Path).contains(QByteArray("Edges=\"") + EdgeBlankText.c_str() + "\"\n"));
    // Puts the start position back on the board, so that the match below must come from the file.
    Board->NewGame();
    ClickOpenLine(0);
    EXPECT_EQ(Open.ChessBrd1->Position(), EdgeBlankText);
    Open.SpeedButton1Click();
    ASSERT_EQ(Board->Position(), EdgeBlankText);
    // BoardChars counts squares from 1, a8 being 1 and h1 being 64, while the position text counts
    // from 0.
    EXPECT_EQ(Board->BoardChars()[1], ' '); // a8
    EXPECT_EQ(Board->BoardChars()[2], 'n'); // b8
    EXPECT_EQ(Board->BoardChars()[63], 'N'); // g1
    EXPECT_EQ(Board->BoardChars()[64], ' '); // h1
}

TEST_F(SavedGamesFiles, BareFourLineFileOpens)
{
    // 5 + 58 + 1 = 64 characters: a rook on a8, a king on e8 and the other king on h1. The text
    // neither begins nor ends with a blank, so it needs no quotes.
    const std::string position = "r   k" + std::string(58, ' ') + "K";
    // Written with CRLF line ends, a blank inside the title and no line break after the last line,
    // all of which the reader must accept.
    Spit(Path,
        QByteArray("[save]\r\nGame2=Endgame study\r\n[Game]\r\nEndgame study=") + position.c_str());
    EXPECT_EQ(OpenLines(), QStringList { "Endgame study" });
    EXPECT_EQ(SaveLines()[2], "Endgame study");
    ClickOpenLine(0);
    Open.SpeedButton1Click();
    EXPECT_EQ(Board->Position(), position);
}

TEST_F(SavedGamesFiles, DamagedFileNeverCrashesAndLosesNothingOnSaveOrDelete)
{
    // Two entries contain a zero byte and are given with their length, 13 and 9 bytes, because a
    // plain C string would end at that byte.
    const QByteArray damage[] = {
        QByteArray("\x00\xff\xfe garbage\x01\n", 13),
        "[save]\n",
        "Game0=Short\n",
        "Game1=\xff\xfe\n",
        "Game2=Missing\n",
        "Game3=Long\n",
        "Game19=Short\n",
        QByteArray("Game5\x00=x\n", 9),
        "[Game]\n",
        "Short=rnbqkbnr\n",
        "Long=" + QByteArray(100000, 'Q') + "\n",
        "\xff\xfe=RNBQKBNRZZZ\xc3\n",
        "=bad\n",
        "Game1=\n",
        "[junk\n",
    };
    QByteArray file;
    for (const QByteArray& line : damage)
        file += line;
    Spit(Path, file);

    // No line holds a position a game can reach: each is refused with a message and leaves the
    // preview and the main board as they were; Open with no such position only closes.
    const QStringList lines = OpenLines();
    // Slots 0, 1, 2, 3 and 19 are listed in that order. The key with the zero byte is not taken
    // for slot 5, and "Game1=" under [Game] is a position's key, not a slot.
    ASSERT_EQ(lines.size(), 5);
    Board->SetPosition(StartText);
    for (int row = 0; row < lines.size(); ++row) {
        Errors.clear();
        ClickOpenLine(row);
        EXPECT_EQ(Open.ChessBrd1->Position(), StartText);
        Open.SpeedButton1Click();
        const bool hasPosition = Games.PositionOf(lines[row]).has_value();
        EXPECT_EQ(Opened(), !hasPosition) << row;
        // A slot with a stored position is refused twice, by the preview and by Open. One without
        // a position has nothing to refuse, so Open closes silently.
        EXPECT_EQ(Errors.size(), hasPosition ? 2u : 0u) << row;
        EXPECT_EQ(Board->Position(), StartText);
    }
    // Listing, previewing and refusing do not rewrite the file, not even to tidy up damaged lines.
    EXPECT_EQ(Slurp(Path), file);

    // A save and a delete change their own lines only.
    Errors.clear();
    ASSERT_TRUE(SaveLine(10, QStringLiteral("New")));
    // The slot just saved is number 10, which is listed after slot 3, so "Missing" is still row 2.
    ClickOpenLine(2); // "Missing"
    Open.SpeedButton3Click();
    EXPECT_TRUE(Errors.empty());
    const QByteArray after = Slurp(Path);
    // Each line is looked for byte for byte, line break included, so a save that re-encoded,
    // trimmed or dropped what it could not read would fail here.
    for (const QByteArray& line : damage) {
        if (line == "Game2=Missing\n") {
            EXPECT_FALSE(after.contains(line));
            continue;
        }
        EXPECT_TRUE(after.contains(line)) << line.left(40).toStdString();
    }
    EXPECT_EQ(Games.SlotTitle(10, {}), "New");
}

TEST_F(SavedGamesFiles, FailedSaveShowsTheFileAndKeepsTheDialogOpen)
{
    const QString folder = Dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/quorvane.sav");
    Spit(path, "[save]\nGame0=Kept\n[Game]\nKept=k      K\n");
    TFrmSalvar save(Board, nullptr, path);
    TFrmAbrir open(Board, &MoveList, nullptr, path);
    // The query gives the same valid title whenever it is asked. Just two messages in the end
    // therefore also mean that a failed write does not lead to another question.
    save.InputQuery = [](auto&&...) { return std::optional<QString>(QStringLiteral("T")); };
    save.ShowError = open.ShowError = [this](const QString& m) { Errors.push_back(m); };
    {
        // The folder is locked rather than the file: a save writes a new file and puts it in the
        // old one's place, which on POSIX systems needs write permission on the folder.
        ReadOnlyFolder locked(folder);
        save.FormShow();
        save.ListBox1->setCurrentRow(1);
        save.SpeedButton1Click();
        EXPECT_NE(save.result(), QDialog::Accepted);
        open.FormShow();
        open.ListBox1->setCurrentRow(0);
        open.SpeedButton3Click();
    }
    // One message from the failed save and one from the failed delete.
    ASSERT_EQ(Errors.size(), 2u);
    for (const QString& e : Errors)
        EXPECT_TRUE(e.contains(path)) << e.toStdString();
    EXPECT_EQ(Slurp(path), "[save]\nGame0=Kept\n[Game]\nKept=k      K\n");
}

// ---- A process killed while it saves ----------------------------------------------------------

class KilledSave : public SavedGamesFixture {
protected:
    // Has a comment line at the top, one bare and one quoted position, so that the tests notice if
    // a save loses any of the three forms.
    const QByteArray Before
        = QByteArray("; saved games\n[save]\nGame0=First\nGame3=Third\n[Game]\n")
        + "First=" + StartText.c_str() + "\nThird=\"" + EdgeBlankText.c_str() + "\"\n";

    // Starts the helper, waits for `lines` lines of its output, then kills it with SIGKILL.
    void RunAndKill(const QStringList& args, int lines)
    {
        // An ASSERT that fails in here leaves this function, not the test that called it, so the
        // caller's checks still run.
        QProcess helper;
        helper.start(QStringLiteral(KILL_HELPER), args);
        ASSERT_TRUE(helper.waitForStarted());
        int seen = 0;
        while (seen < lines) {
            // Output may arrive in pieces, so a line is read once it is complete. waitForReadyRead
            // returns false after 30 seconds or when the helper has ended, which stops the loop
            // from waiting forever.
            if (!helper.canReadLine()) {
                ASSERT_TRUE(helper.waitForReadyRead(30000)) << "the helper stopped";
                continue;
            }
            helper.readLine();
            ++seen;
        }
        // SIGKILL cannot be caught, so the helper gets no chance to finish its save or to clean
        // up.
        helper.kill(); // SIGKILL
        // The file may be examined only after the process is gone; until then it could still be
        // replacing the file.
        helper.waitForFinished();
    }

    void ExpectPreviousGamesWhole()
    {
        EXPECT_EQ(Games.SlotTitle(0, {}), "First");
        EXPECT_EQ(Games.PositionOf(QStringLiteral("First")), StartText);
        EXPECT_EQ(Games.PositionOf(QStringLiteral("Third")), EdgeBlankText);
        // The comment and the first slot must still head the file, also after the many saves of
        // the loop test.
        EXPECT_TRUE(Slurp(Path).startsWith("; saved games\n[save]\nGame0=First\n"));
    }
};

TEST_F(KilledSave, BeforeTheReplaceTheOldFileStandsWhole)
{
    Spit(Path, Before);
    // The helper would give slot 3 the title "Renamed". QProcess passes the arguments without a
    // shell, so the blanks at the ends of the position arrive intact.
    RunAndKill({ QStringLiteral("between"), Path, QStringLiteral("3"), QStringLiteral("Renamed"),
                   QString::fromStdString(EdgeBlankText) },
        1);
    // The helper prints its line from BeforeReplace, when the new file is complete but not yet in
    // place, so the old file must be unchanged to the last byte.
    EXPECT_EQ(Slurp(Path), Before);
    ExpectPreviousGamesWhole();
    EXPECT_EQ(Games.SlotTitle(3, {}), "Third");
    EXPECT_EQ(OpenLines(), (QStringList { "First", "Third" }));
}

TEST_F(KilledSave, InTheMiddleOfAWriteTheFileIsOneWholeVersion)
{
    Spit(Path, Before);
    // A lone black king on h1 could not be opened as a game, but saving does not check that. It
    // merely has to differ from EdgeBlankText so that the two versions can be told apart.
    const std::string other = std::string(63, ' ') + "k";
    // After 25 lines at least 25 saves are complete, so slot 5 is certain to exist. The helper
    // does not wait for a reader, so the kill lands at an arbitrary point of a later save.
    RunAndKill({ QStringLiteral("loop"), Path, QStringLiteral("5"), QStringLiteral("Busy"),
                   QString::fromStdString(EdgeBlankText), QString::fromStdString(other) },
        25);
    ExpectPreviousGamesWhole();
    // Each save wrote the slot and its position together: the file holds the one or the other
    // version, slot and position both.
    EXPECT_EQ(Games.SlotTitle(5, {}), "Busy");
    const auto busy = Games.PositionOf(QStringLiteral("Busy"));
    EXPECT_TRUE(busy == EdgeBlankText || busy == other);
    const QByteArray file = Slurp(Path);
    // The slot's line must stand in the [save] section, ahead of [Game], after the repeated saves
    // too.
    EXPECT_LT(file.indexOf("Game5=Busy"), file.indexOf("[Game]"));
}

} // namespace
} // namespace quorvane::test
