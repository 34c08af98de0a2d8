// The saved games' rules through both dialogs, the position round trip, old and damaged files,
// failed writes and a process killed in the middle of a save.
#include "SavedGamesSupport.h"
#include "TestBoards.h"
#include "board/BoardTestSupport.h"
#include "profile/ReadOnlyFolder.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

namespace quorvane::test {
namespace {

QStringList Repeat(const QString& s, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << s;
    return l;
}

// ---- The edge cases, one row each ------------------------------------------------------------

struct Row {
    const char* Name;
    void (*Run)(SavedGamesFixture& f);
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

class SavedGamesRules : public SavedGamesFixture, public ::testing::WithParamInterface<Row> { };

TEST_P(SavedGamesRules, Hold) { GetParam().Run(*this); }

const Row Rows[] = {
    { "FreshFileListsTwentyEmptySlotsAndNothingToOpen",
        [](SavedGamesFixture& f) {
            EXPECT_EQ(f.SaveLines(), Repeat(QStringLiteral("Empty"), 20));
            EXPECT_TRUE(f.OpenLines().isEmpty());
            EXPECT_FALSE(f.Open.SpeedButton1->isEnabled());
            EXPECT_FALSE(f.Open.SpeedButton3->isEnabled());
            f.Open.SpeedButton1Click(); // nothing chosen: nothing happens
            f.Open.SpeedButton3Click();
            EXPECT_FALSE(f.Opened());
            EXPECT_FALSE(f.SaveLine(-1, QStringLiteral("x")));
            EXPECT_TRUE(f.Proposed.empty());
            EXPECT_EQ(Slurp(f.Path), "<missing>");
        } },
    { "SaveIntoLine5ProposesGame6AndWritesGame5",
        [](SavedGamesFixture& f) {
            EXPECT_TRUE(f.SaveLine(5, { QStringLiteral("Game6") }));
            EXPECT_EQ(f.Proposed, std::vector<QString> { "Game6" });
            EXPECT_EQ(Slurp(f.Path),
                QByteArray("[save]\nGame5=Game6\n[Game]\nGame6=") + StartText.c_str() + "\n");
            QStringList lines = Repeat(QStringLiteral("Empty"), 20);
            lines[5] = QStringLiteral("Game6");
            EXPECT_EQ(f.SaveLines(), lines);
            EXPECT_EQ(f.OpenLines(), QStringList { "Game6" });
        } },
    { "QueryCancelledWritesNothingAndKeepsTheDialogOpen",
        [](SavedGamesFixture& f) {
            EXPECT_FALSE(f.SaveLine(0, { std::nullopt }));
            EXPECT_EQ(f.Proposed, std::vector<QString> { "Game1" });
            EXPECT_EQ(Slurp(f.Path), "<missing>");
        } },
    { "ResaveProposesTheTitleAndOverwritesItsPosition",
        [](SavedGamesFixture& f) {
            ASSERT_TRUE(f.SaveLine(19, QStringLiteral("Mine")));
            EXPECT_EQ(f.Proposed, std::vector<QString> { "Game20" });
            f.Board->SetPosition(EdgeBlankText);
            ASSERT_TRUE(f.SaveLine(19, QStringLiteral("Mine")));
            EXPECT_EQ(f.Proposed, std::vector<QString> { "Mine" });
            EXPECT_EQ(f.Games.PositionOf(QStringLiteral("Mine")), EdgeBlankText);
            EXPECT_EQ(Slurp(f.Path).count("Mine="), 1);
        } },
    { "RenameLeavesTheOldTitlesPosition",
        [](SavedGamesFixture& f) {
            ASSERT_TRUE(f.SaveLine(2, QStringLiteral("Old")));
            f.Board->SetPosition(EdgeBlankText);
            ASSERT_TRUE(f.SaveLine(2, QStringLiteral("New")));
            EXPECT_EQ(f.Games.SlotTitle(2, {}), "New");
            EXPECT_EQ(f.Games.PositionOf(QStringLiteral("Old")), StartText);
            EXPECT_EQ(f.Games.PositionOf(QStringLiteral("New")), EdgeBlankText);
            EXPECT_EQ(f.OpenLines(), QStringList { "New" });
        } },
    { "TitlesDifferingOnlyInCaseShareOnePosition",
        [](SavedGamesFixture& f) {
            ASSERT_TRUE(f.SaveLine(0, QStringLiteral("Abc")));
            f.Board->SetPosition(EdgeBlankText);
            ASSERT_TRUE(f.SaveLine(1, QStringLiteral("ABC")));
            EXPECT_EQ(f.Games.PositionOf(QStringLiteral("Abc")), EdgeBlankText);
            EXPECT_EQ(Slurp(f.Path).toLower().count("abc="), 1);
            EXPECT_EQ(f.OpenLines(), (QStringList { "Abc", "ABC" }));
        } },
    { "EmptyTitleIsStoredShownInSaveListNotInOpenList",
        [](SavedGamesFixture& f) {
            ASSERT_TRUE(f.SaveLine(3, QString()));
            EXPECT_EQ(f.SaveLines()[3], "");
            EXPECT_TRUE(f.OpenLines().isEmpty());
            EXPECT_EQ(f.Games.PositionOf(QString()), StartText);
            EXPECT_TRUE(Slurp(f.Path).contains("\nGame3=\n"));
            // The next save into it proposes the empty title again.
            ASSERT_TRUE(f.SaveLine(3, QStringLiteral("x")));
            EXPECT_EQ(f.Proposed, std::vector<QString> { "" });
        } },
    { "EmptyTypedAsTitleIsStoredAndProposesGameNAgain",
        [](SavedGamesFixture& f) {
            ASSERT_TRUE(f.SaveLine(7, QStringLiteral("Empty")));
            EXPECT_EQ(f.Games.SlotTitle(7, {}), "Empty");
            EXPECT_EQ(f.OpenLines(), QStringList { "Empty" });
            ASSERT_TRUE(f.SaveLine(7, QStringLiteral("Empty")));
            EXPECT_EQ(f.Proposed, std::vector<QString> { "Game8" });
        } },
    { "TitleTheFileCannotHoldIsRefusedAndAskedAgainWithTheText",
        [](SavedGamesFixture& f) {
            ASSERT_TRUE(f.SaveLine(0,
                { QStringLiteral("a=b"), QStringLiteral("[x"), QStringLiteral(";x"),
                    QStringLiteral(" x "), QStringLiteral("x\ny"), QStringLiteral("x") }));
            EXPECT_EQ(
                f.Proposed, (std::vector<QString> { "Game1", "a=b", "[x", ";x", " x ", "x\ny" }));
            ASSERT_EQ(f.Errors.size(), 5u);
            EXPECT_TRUE(f.Errors[0].contains(QStringLiteral("equals sign")));
            EXPECT_EQ(f.Games.SlotTitle(0, {}), "x");
            // Refused, then cancelled: nothing written.
            EXPECT_FALSE(f.SaveLine(1, { QStringLiteral("a=b"), std::nullopt }));
            EXPECT_EQ(f.Games.SlotTitle(1, QStringLiteral("none")), "none");
        } },
    { "FinishedGameCanBeSaved",
        [](SavedGamesFixture& f) {
            f.Board->OnMate = [](auto&&...) {};
            Play(*f.Board, "f2f3 e7e5 g2g4 d8h4");
            ASSERT_TRUE(f.Board->GameOver());
            ASSERT_TRUE(f.SaveLine(0, QStringLiteral("Mated")));
            EXPECT_EQ(f.Games.PositionOf(QStringLiteral("Mated")), f.Board->Position());
        } },
    { "OpenGivesWhiteTheMoveAndAnEmptyMoveListAndStartsNoComputer",
        [](SavedGamesFixture& f) {
            // A board painted before (its thread has made its first turn test), on which the
            // computer plays White.
            f.Board->Paint();
            TChessThread* thread = f.Board->SearchThread();
            ASSERT_TRUE(WaitFor([&] { return thread->IsParked() && thread->Cycles == 1; }));
            f.Board->BeginLoading();
            f.Board->SetComputerPlaysWhite(true);
            f.Board->EndLoading();
            f.Games.Save(4, QStringLiteral("G"), EdgeBlankText);
            f.Board->SetWhiteToMove(false);
            f.MoveList.addItems({ QStringLiteral("1. e2-e4"), QStringLiteral("e7-e5") });
            f.Open.SetBackground(QPixmap());
            f.ClickOpenLine(0);
            f.Open.SpeedButton1Click();
            EXPECT_TRUE(f.Opened());
            EXPECT_EQ(f.Board->Position(), EdgeBlankText);
            EXPECT_TRUE(f.Board->WhiteToMove());
            EXPECT_EQ(f.Board->CurrentMove(), 1);
            EXPECT_EQ(f.MoveList.count(), 0);
            Spin(50);
            EXPECT_FALSE(f.Board->Thinking());
            EXPECT_EQ(thread->Cycles, 1u) << "the computer was started";
        } },
    { "OpenAfterMateLeavesTheBoardPanelDisabled",
        [](SavedGamesFixture& f) {
            f.Board->OnMate = [](auto&&...) {};
            Play(*f.Board, "f2f3 e7e5 g2g4 d8h4");
            ASSERT_TRUE(f.Board->GameOver());
            f.Panel.setEnabled(false); // what the game window does at mate
            f.Games.Save(0, QStringLiteral("G"), StartText);
            f.ClickOpenLine(0);
            f.Open.SpeedButton1Click();
            EXPECT_EQ(f.Board->Position(), StartText);
            EXPECT_FALSE(f.Panel.isEnabled());
        } },
    { "DoubleClickOpens",
        [](SavedGamesFixture& f) {
            f.Games.Save(0, QStringLiteral("G"), EdgeBlankText);
            f.ClickOpenLine(0);
            emit f.Open.ListBox1->itemDoubleClicked(f.Open.ListBox1->item(0));
            EXPECT_TRUE(f.Opened());
            EXPECT_EQ(f.Board->Position(), EdgeBlankText);
        } },
    { "DeleteWithASharedTitleRemovesTheFirstSlotAndThePosition",
        [](SavedGamesFixture& f) {
            f.Games.Save(1, QStringLiteral("X"), EdgeBlankText);
            f.Games.Save(6, QStringLiteral("X"), EdgeBlankText);
            f.Games.Save(9, QStringLiteral("Y"), StartText);
            f.ClickOpenLine(0);
            EXPECT_EQ(f.Open.ChessBrd1->Position(), EdgeBlankText);
            f.Open.SpeedButton3Click();
            EXPECT_EQ(f.Lines(f.Open.ListBox1), (QStringList { "X", "Y" }));
            EXPECT_EQ(f.Open.ListBox1->currentRow(), -1);
            EXPECT_FALSE(f.Open.SpeedButton1->isEnabled());
            EXPECT_FALSE(f.Open.SpeedButton3->isEnabled());
            EXPECT_EQ(f.Open.ChessBrd1->Position(), EdgeBlankText) << "the preview keeps it";
            EXPECT_EQ(f.Games.SlotTitle(1, QStringLiteral("gone")), "gone");
            EXPECT_EQ(f.Games.PositionOf(QStringLiteral("X")), std::nullopt);
            EXPECT_FALSE(f.Opened());
            EXPECT_TRUE(f.Errors.empty());
        } },
    { "TitleWithNoPositionPreviewsNothingAndOpenOnlyCloses",
        [](SavedGamesFixture& f) {
            f.Games.Save(0, QStringLiteral("Y"), EdgeBlankText);
            TProfileFile(f.Path).WriteString(
                QStringLiteral("Save"), QStringLiteral("Game2"), QStringLiteral("Lost"));
            f.Board->SetPosition(StartText);
            f.MoveList.addItem(QStringLiteral("1. e2-e4"));
            f.ClickOpenLine(0);
            f.ClickOpenLine(1);
            EXPECT_TRUE(f.Open.SpeedButton1->isEnabled());
            EXPECT_TRUE(f.Open.SpeedButton3->isEnabled());
            EXPECT_EQ(f.Open.ChessBrd1->Position(), EdgeBlankText);
            f.Open.SpeedButton1Click();
            EXPECT_TRUE(f.Opened());
            EXPECT_EQ(f.Board->Position(), StartText);
            EXPECT_EQ(f.MoveList.count(), 1);
        } },
};

INSTANTIATE_TEST_SUITE_P(Slots, SavedGamesRules, ::testing::ValuesIn(Rows),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Files ------------------------------------------------------------------------------------

class SavedGamesFiles : public SavedGamesFixture { };

TEST_F(SavedGamesFiles, BlankEdgedPositionComesBackSquareForSquare)
{
    Board->SetPosition(EdgeBlankText);
    ASSERT_TRUE(SaveLine(0, QStringLiteral("Edges")));
    EXPECT_TRUE(Slurp(Path).contains(QByteArray("Edges=\"") + EdgeBlankText.c_str() + "\"\n"));
    Board->NewGame();
    ClickOpenLine(0);
    EXPECT_EQ(Open.ChessBrd1->Position(), EdgeBlankText);
    Open.SpeedButton1Click();
    ASSERT_EQ(Board->Position(), EdgeBlankText);
    EXPECT_EQ(Board->BoardChars()[1], ' '); // a8
    EXPECT_EQ(Board->BoardChars()[2], 'n'); // b8
    EXPECT_EQ(Board->BoardChars()[63], 'N'); // g1
    EXPECT_EQ(Board->BoardChars()[64], ' '); // h1
}

TEST_F(SavedGamesFiles, BareFourLineFileOpens)
{
    const std::string position = "r" + std::string(62, ' ') + "K";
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

    // Every line previews what the board makes of its text; Open with no such position only
    // closes.
    const QStringList lines = OpenLines();
    ASSERT_EQ(lines.size(), 5);
    for (int row = 0; row < lines.size(); ++row) {
        ClickOpenLine(row);
        EXPECT_EQ(Open.ChessBrd1->Position().size(), 64u);
        Open.SpeedButton1Click();
        EXPECT_TRUE(Opened());
    }
    ClickOpenLine(0);
    EXPECT_EQ(Open.ChessBrd1->Position(), "rnbqkbnr" + std::string(56, ' '));
    Open.SpeedButton1Click();
    EXPECT_EQ(Board->Position(), "rnbqkbnr" + std::string(56, ' '));

    // A save and a delete change their own lines only.
    ASSERT_TRUE(SaveLine(10, QStringLiteral("New")));
    ClickOpenLine(2); // "Missing"
    Open.SpeedButton3Click();
    EXPECT_TRUE(Errors.empty());
    const QByteArray after = Slurp(Path);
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
    Spit(path, "[save]\nGame0=Kept\n[Game]\nKept=k\n");
    TFrmSalvar save(Board, nullptr, path);
    TFrmAbrir open(Board, &MoveList, nullptr, path);
    save.InputQuery = [](auto&&...) { return std::optional<QString>(QStringLiteral("T")); };
    save.ShowError = open.ShowError = [this](const QString& m) { Errors.push_back(m); };
    {
        ReadOnlyFolder locked(folder);
        save.FormShow();
        save.ListBox1->setCurrentRow(1);
        save.SpeedButton1Click();
        EXPECT_NE(save.result(), QDialog::Accepted);
        open.FormShow();
        open.ListBox1->setCurrentRow(0);
        open.SpeedButton3Click();
    }
    ASSERT_EQ(Errors.size(), 2u);
    for (const QString& e : Errors)
        EXPECT_TRUE(e.contains(path)) << e.toStdString();
    EXPECT_EQ(Slurp(path), "[save]\nGame0=Kept\n[Game]\nKept=k\n");
}

// ---- A process killed while it saves ----------------------------------------------------------

class KilledSave : public SavedGamesFixture {
protected:
    const QByteArray Before
        = QByteArray("; saved games\n[save]\nGame0=First\nGame3=Third\n[Game]\n")
        + "First=" + StartText.c_str() + "\nThird=\"" + EdgeBlankText.c_str() + "\"\n";

    // Starts the helper, waits for `lines` lines of its output, then kills it with SIGKILL.
    void RunAndKill(const QStringList& args, int lines)
    {
        QProcess helper;
        helper.start(QStringLiteral(KILL_HELPER), args);
        ASSERT_TRUE(helper.waitForStarted());
        int seen = 0;
        while (seen < lines) {
            if (!helper.canReadLine()) {
                ASSERT_TRUE(helper.waitForReadyRead(30000)) << "the helper stopped";
                continue;
            }
            helper.readLine();
            ++seen;
        }
        helper.kill(); // SIGKILL
        helper.waitForFinished();
    }

    void ExpectPreviousGamesWhole()
    {
        EXPECT_EQ(Games.SlotTitle(0, {}), "First");
        EXPECT_EQ(Games.PositionOf(QStringLiteral("First")), StartText);
        EXPECT_EQ(Games.PositionOf(QStringLiteral("Third")), EdgeBlankText);
        EXPECT_TRUE(Slurp(Path).startsWith("; saved games\n[save]\nGame0=First\n"));
    }
};

TEST_F(KilledSave, BeforeTheReplaceTheOldFileStandsWhole)
{
    Spit(Path, Before);
    RunAndKill({ QStringLiteral("between"), Path, QStringLiteral("3"), QStringLiteral("Renamed"),
                   QString::fromStdString(EdgeBlankText) },
        1);
    EXPECT_EQ(Slurp(Path), Before);
    ExpectPreviousGamesWhole();
    EXPECT_EQ(Games.SlotTitle(3, {}), "Third");
    EXPECT_EQ(OpenLines(), (QStringList { "First", "Third" }));
}

TEST_F(KilledSave, InTheMiddleOfAWriteTheFileIsOneWholeVersion)
{
    Spit(Path, Before);
    const std::string other = std::string(63, ' ') + "k";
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
    EXPECT_LT(file.indexOf("Game5=Busy"), file.indexOf("[Game]"));
}

} // namespace
} // namespace quorvane::test
