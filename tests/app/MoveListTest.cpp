// The move list as a way through the game, and saved slots opened whole: a click on a line, Home,
// End and the arrows, the marked line, the lines in standard notation, and the save and open
// dialogs on the real window with "Open the whole saved game" on and off.
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "savedgames/OpenDialog.h"
#include "savedgames/SaveDialog.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace quorvane::test {
namespace {

// Drives a real main window through its move list and its save and open dialogs, and reads the
// result back from the board and the list. The fixture builds the window on a temporary folder and
// starts a game between two people. Its helpers then play moves, click or press keys, and turn the
// board's state into a half-move count that can be set against the marked row, which is one less
// than that count. Further fixtures build on it: one loads PGN texts to compare both notations,
// another adds the two dialogs over a saved-games file in the same folder.
class MoveList : public ::testing::Test {
protected:
    // Declared before the window, so it is destroyed after it: the program folder and the settings
    // file stay on disk for as long as the window lives.
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;
    QStringList Errors;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TForm1Setup setup;
        setup.ShowError = [this](const QString& m) { Errors << m; };
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
        // Two people: nothing moves on its own.
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        // Must come after both boxes are set, because the game starts with the players they show
        // at this moment.
        Form->SpeedButton1Click();
    }
    void TearDown() override
    {
        // A search may still be running when a test ends, so it is stopped while the window and
        // its board exist; the fixture's members go after this.
        if (Form->ChessBrd1) Form->ChessBrd1->StopThinking();
    }

    TChessBrd& Board() { return *Form->ChessBrd1; }
    QListWidget* List() { return Form->ListBox1; }
    // Half-moves from the start to the position shown, for a game that begins at move 1 with
    // White. After 1. e4 e5 2. Nf3 the board is at move 2 with Black to move: 2 * (2 - 1) + 1 = 3.
    // At the start it is 0.
    int Ply() { return 2 * (Board().CurrentMove() - 1) + (Board().WhiteToMove() ? 0 : 1); }

    // Takes moves of four characters with one blank between them, hence the step of 5. "e2e4 e7e5"
    // has 9 characters: the moves are read at 0 and 5, and 10 ends the loop. A refused move leaves
    // this helper but not the test that called it.
    void Play(const std::string& moves)
    {
        for (size_t i = 0; i + 4 <= moves.size(); i += 5)
            ASSERT_TRUE(Board().MakeMove(Sq(moves.substr(i, 2)), Sq(moves.substr(i + 2, 2))))
                << moves.substr(i, 4);
    }
    QStringList Lines()
    {
        QStringList l;
        for (int i = 0; i < List()->count(); ++i)
            l << List()->item(i)->text();
        return l;
    }
    // The marked line: the chosen one, which alone is in bold; -1 for none.
    int Marked()
    {
        // Bold type and the selection are set separately on a list, so both are read and must
        // agree: no bold line means nothing selected, and one bold line means that same row
        // selected.
        int bold = -1;
        for (int i = 0; i < List()->count(); ++i) {
            if (!List()->item(i)->font().bold()) continue;
            EXPECT_EQ(bold, -1) << "two lines in bold";
            bold = i;
        }
        const QList<QListWidgetItem*> chosen = List()->selectedItems();
        EXPECT_EQ(chosen.size(), bold < 0 ? 0 : 1);
        if (bold >= 0 && !chosen.isEmpty()) {
            EXPECT_EQ(List()->row(chosen.first()), bold);
        }
        return bold;
    }
    void ClickLine(int row)
    {
        QListWidgetItem* item = List()->item(row);
        ASSERT_NE(item, nullptr);
        // The rectangle used for the click is in viewport coordinates, so a line scrolled out of
        // sight would put the click outside the viewport.
        List()->scrollToItem(item);
        QTest::mouseClick(
            List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
    }
    void Key(Qt::Key key) { QTest::keyClick(List(), key); }
};

TEST_F(MoveList, AClickOnALineShowsThatPositionAndMarksItsLine)
{
    Play("e2e4 e7e5");
    // Taken during play, so that the click is later compared with the position really reached
    // there and not with a text written by hand.
    const std::string afterE5 = Board().Position();
    Play("g1f3 b8c6");
    EXPECT_EQ(Marked(), 3) << "the last move's line after a move";

    ClickLine(1);
    EXPECT_EQ(Ply(), 2);
    EXPECT_EQ(Board().Position(), afterE5);
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(Lines(),
        (QStringList {
            "1. E2-E4", QString(14, u' ') + "E7-E5", "2. G1-F3", QString(14, u' ') + "B8-C6" }))
        << "the lines keep their texts";
    // Move forward goes on from there, the end of the game stays.
    Form->SpeedButton5Click();
    EXPECT_EQ(Ply(), 3);
    EXPECT_EQ(Marked(), 2);
    // The move number at the end of the record, not at the position shown: four half-moves were
    // played, so the record ends with White to move at move 3, while the board stands after
    // half-move 3.
    EXPECT_EQ(Board().LastMove(), 3);

    ClickLine(0);
    EXPECT_EQ(Ply(), 1);
    EXPECT_EQ(Marked(), 0);
    // Another button, or a press let go off the lines, chooses nothing.
    const QPoint third = List()->visualItemRect(List()->item(2)).center();
    QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, third);
    QTest::mousePress(List()->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseRelease(List()->viewport(), Qt::LeftButton, {}, QPoint(third.x(), 170));
    // Lets pending events run, so that a step made late would show in the checks below.
    Spin(50);
    EXPECT_EQ(Ply(), 1);
    EXPECT_EQ(Marked(), 0);
    // Black's line carries blanks where its move number would be, so its accessible text supplies
    // "1...". White's line already has its number and sets no such text.
    EXPECT_EQ(List()->item(1)->data(Qt::AccessibleTextRole).toString(), "1... E7-E5");
    EXPECT_FALSE(List()->item(0)->data(Qt::AccessibleTextRole).isValid());
    EXPECT_EQ(List()->accessibleName(), QStringLiteral("Move list"));
}

TEST_F(MoveList, HomeEndAndTheArrowsGoThroughTheGameFromTheFocusedList)
{
    Play("e2e4 e7e5 g1f3");
    Key(Qt::Key_Home);
    EXPECT_EQ(Ply(), 0);
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));
    EXPECT_EQ(Marked(), -1) << "no line before the first move";
    Key(Qt::Key_Up); // nothing before the start
    EXPECT_EQ(Ply(), 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(Ply(), 1);
    EXPECT_EQ(Marked(), 0);
    Key(Qt::Key_End);
    EXPECT_EQ(Ply(), 3);
    EXPECT_EQ(Marked(), 2);
    Key(Qt::Key_Down); // nothing after the end
    EXPECT_EQ(Ply(), 3);
    Key(Qt::Key_Up);
    EXPECT_EQ(Ply(), 2);
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(Board().LastMove(), 2);
    EXPECT_FALSE(Board().LastWhiteToMove());
    // Typing does not choose a line away from the position shown.
    QTest::keyClicks(List(), QStringLiteral("1E"));
    // A Qt item view by default jumps to a line that begins with the typed text. Here "1" would
    // match "1. E2-E4" and carry the mark to row 0 while the board stayed at half-move 2.
    EXPECT_EQ(Ply(), 2);
    EXPECT_EQ(Marked(), 1);
}

TEST_F(MoveList, PageUpAndPageDownStepAPageOfLinesAndStopAtTheEnds)
{
    // Twenty half-moves, more than the list shows at once.
    Play("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 d2d3 d7d6 b1c3 g8f6 c1g5 c8g4 h2h3 h7h6 g5h4 g4h5 "
         "a2a3 a7a6 b2b4 b7b5");
    const int line = List()->visualItemRect(List()->item(0)).height();
    // One line less than the viewport holds: a list ten lines high gives a page of 9.
    const int page = List()->viewport()->height() / line - 1;
    ASSERT_GT(page, 1);
    // Keeps the first Page Up short of the start, so that it tests a full page and not the stop at
    // the end. The bound above it tells a page from a single arrow step.
    ASSERT_LT(page, 20);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Ply(), 20 - page);
    EXPECT_EQ(Marked(), 19 - page);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_PageUp);
    // With a page of 9 the count goes 20, 11, 2, 0 and then stays at 0.
    EXPECT_EQ(Ply(), 0) << "no further than the start";
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Ply(), page);
    EXPECT_EQ(Marked(), page - 1);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_PageDown);
    EXPECT_EQ(Ply(), 20) << "no further than the end";
}

TEST_F(MoveList, AfterAMateAnEarlierLineLetsTheGameGoOnAndTheClosingLinesDoNothing)
{
    Play("f2f3 e7e5 g2g4 d8h4");
    // Mate disables this panel; the same panel enabled again further down is the sign that play
    // can go on.
    ASSERT_FALSE(Form->Panel1->isEnabled());
    ASSERT_EQ(List()->count(), 7); // four half-moves, a blank line, "Checkmate!", the time
    ClickLine(5);
    EXPECT_EQ(Ply(), 4);
    EXPECT_FALSE(Form->Panel1->isEnabled());
    EXPECT_EQ(List()->count(), 7);
    ClickLine(2);
    EXPECT_EQ(Ply(), 3);
    EXPECT_TRUE(Form->Panel1->isEnabled());
    // The three closing lines are gone, 7 - 3 = 4, but the line of the mating move stays, since
    // that move is still in the record and can be stepped forward to.
    EXPECT_EQ(List()->count(), 4) << "as Move back leaves it";
    EXPECT_EQ(Marked(), 2);
}

TEST_F(MoveList, AStepByTheListStopsTheComputerAndDoesNotStartIt)
{
    Play("e2e4 e7e5 g1f3");
    // Black, to move, is the computer's now, at a depth it does not finish at once.
    Board().BeginLoading();
    Board().SetComputerPlaysBlack(true);
    Board().SetSearchDepth(5);
    Board().EndLoading();
    Board().StartThinking();
    // Home comes while Black's search is under way, so the step has to end that search as well as
    // change the position.
    Key(Qt::Key_Home);
    EXPECT_EQ(Ply(), 0);
    ClickLine(0); // after 1. e4: Black, the computer, to move
    EXPECT_EQ(Ply(), 1);
    Spin(300);
    // The position after 1. e4 is the computer's turn, unlike the start position, where White is a
    // person. A reply would have made the count 2.
    EXPECT_EQ(Ply(), 1) << "the computer was not started";
    EXPECT_EQ(Board().LastMove(), 2) << "the record still ends after 2. Nf3";
    EXPECT_FALSE(Board().LastWhiteToMove());
}

// ---- Standard notation --------------------------------------------------------------------

struct NotationRow {
    const char* Name;
    const char* Pgn;
    QStringList Squares; // the lines with the option off
    QStringList San; // with it on
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const NotationRow& r, std::ostream* os) { *os << r.Name; }

class MoveListNotation : public MoveList, public ::testing::WithParamInterface<NotationRow> { };

TEST_P(MoveListNotation, TheOptionSwitchesTheLinesBothWays)
{
    const NotationRow& r = GetParam();
    // The call returns an error when the text cannot be loaded, so an empty result is success.
    ASSERT_FALSE(Form->LoadGameText(QString::fromLatin1(r.Pgn))) << r.Pgn;
    EXPECT_FALSE(Form->StandardNotation()); // off at first
    // The whole list is compared, so the loaded mate must show its four moves alone, where the
    // same game played on the board ends with three closing lines more.
    EXPECT_EQ(Lines(), r.Squares);
    Form->SetStandardNotation(true);
    // The lines are made from the moves and not copied from the PGN: the Castling row reads
    // "O-O-O+", yet Black's castling there gives no check, and the expected line is "O-O-O".
    EXPECT_EQ(Lines(), r.San);
    EXPECT_EQ(Marked(), r.San.size() - 1);
    Form->SpeedButton4Click();
    EXPECT_EQ(Lines(), r.San) << "the lines stay in the notation as the game is stepped through";
    Form->SetStandardNotation(false);
    EXPECT_EQ(Lines(), r.Squares);
}

const QString B(12, u' '); // Black's lines in standard notation
const QString S(14, u' '); // and with the squares

// clang-format off
INSTANTIATE_TEST_SUITE_P(MoveList, MoveListNotation, ::testing::Values(
    NotationRow { "CheckAndMate", "1. f3 e5 2. g4 Qh4#",
        { "1. F2-F3", S + "E7-E5", "2. G2-G4", S + "D8-H4" },
        { "1. f3", B + "e5", "2. g4", B + "Qh4#" } },
    NotationRow { "Castling", "[FEN \"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1\"]\n\n1. O-O O-O-O+ *",
        { "1. E1-G1", S + "E8-C8" },
        { "1. O-O", B + "O-O-O" } },
    NotationRow { "PromotionThatMates", "[FEN \"7k/4P3/8/8/8/8/8/1B4RK w - - 0 1\"]\n\n1. e8=Q# 1-0",
        { "1. E7-E8" },
        { "1. e8=Q#" } },
    NotationRow { "EnPassantAndCheck", "1. e4 a6 2. e5 d5 3. exd6 a5 4. dxc7 a4 5. Bb5+ *",
        { "1. E2-E4", S + "A7-A6", "2. E4-E5", S + "D7-D5", "3. E5-D6", S + "A6-A5",
            "4. D6-C7", S + "A5-A4", "5. F1-B5" },
        { "1. e4", B + "a6", "2. e5", B + "d5", "3. exd6", B + "a5", "4. dxc7", B + "a4",
            "5. Bb5+" } }),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

TEST_F(MoveList, TheNotationChangesKeepAFinishedGamesClosingLines)
{
    Play("f2f3 e7e5 g2g4 d8h4");
    // Rows 0 to 3 are the half-moves, so this keeps rows 4 to 6. They are read from the list
    // because the line with the time can differ from run to run.
    const QStringList closing = Lines().mid(4);
    ASSERT_EQ(closing.size(), 3);
    Form->SetStandardNotation(true);
    EXPECT_EQ(Lines(), (QStringList { "1. f3", B + "e5", "2. g4", B + "Qh4#" } + closing));
    Form->SetStandardNotation(false);
    EXPECT_EQ(Lines().mid(4), closing);
    EXPECT_EQ(Lines().first(), "1. F2-F3");
}

// ---- Saved slots opened whole ---------------------------------------------------------------

class WholeSavedGame : public MoveList {
protected:
    // Can use the folder in its initialiser because the base class's members are built first.
    QString SavedGames = Dir.filePath(QStringLiteral("quorvane.sav"));
    std::unique_ptr<TFrmSalvar> Save;
    std::unique_ptr<TFrmAbrir> Open;

    void SetUp() override
    {
        MoveList::SetUp();
        // The dialogs as the program makes them.
        Save = std::make_unique<TFrmSalvar>(Form->ChessBrd1, nullptr, SavedGames);
        Save->GameText = [this] { return Form->GamePgn(); };
        // Answers the request for a name at once, so that saving does not wait for a person.
        Save->InputQuery = [](const QString&, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("Three moves"));
        };
        Open = std::make_unique<TFrmAbrir>(Form->ChessBrd1, Form->ListBox1, nullptr, SavedGames);
        Open->OpenWholeGame = [this](const TSlotGame& game) { return Form->OpenSavedGame(game); };
        Save->ShowError = Open->ShowError = [this](const QString& m) { Errors << m; };
    }
    void TearDown() override
    {
        // Both dialogs were given the window's board, and this one its list too, so they are
        // destroyed before the base class finishes with the window.
        Open.reset();
        Save.reset();
        MoveList::TearDown();
    }
    void SaveIntoSlot(int slot)
    {
        // The dialog is not run; its handlers are called in the order of a person's use: shown,
        // slot chosen, button pressed.
        Save->FormShow();
        Save->ListBox1->setCurrentRow(slot);
        Save->SpeedButton1Click();
        ASSERT_EQ(Save->result(), QDialog::Accepted);
    }
    void OpenFirstLine()
    {
        Open->FormShow();
        // The game was saved into slot 2 but is opened from row 0: this list shows the filled
        // slots, and the new folder has a single one.
        Open->ListBox1->setCurrentRow(0);
        Open->ListBox1Click();
        Open->SpeedButton1Click();
        ASSERT_EQ(Open->result(), QDialog::Accepted);
    }
};

struct WholeRow {
    const char* Name;
    bool Option;
    int StepsBack; // before the save
    // With the option on, three half-moves less the steps back: 3 - 1 = 2. With it off the count
    // is 0, since the position is set as a new start at move 1 with White to move, even when it
    // was saved after 2. Nf3.
    int Ply; // shown once opened
    bool WhiteToMove;
    int Lines;
    int MarkedLine;
};

void PrintTo(const WholeRow& r, std::ostream* os) { *os << r.Name; }

class WholeSavedGameOpen : public WholeSavedGame,
                           public ::testing::WithParamInterface<WholeRow> { };

TEST_P(WholeSavedGameOpen, ReplaysTheGameWithTheOptionOnAndSetsThePositionWithItOff)
{
    const WholeRow& r = GetParam();
    Form->SetOpensWholeGame(r.Option);
    Play("e2e4 e7e5 g1f3");
    for (int i = 0; i < r.StepsBack; ++i)
        Form->SpeedButton4Click();
    // Read after the steps back, so it is the position shown at the save and not the end of the
    // game.
    const std::string saved = Board().Position();
    SaveIntoSlot(2);
    // Another game meanwhile, with the computer on Black.
    Form->SpeedButton14Click();
    // Leaves a different position and record on the board, so that an open that did nothing would
    // fail the checks.
    Play("d2d4");
    Board().BeginLoading();
    Board().SetComputerPlaysBlack(true);
    Board().EndLoading();
    // Ends whatever search the new setting may have led to, so that a move seen later could come
    // only from the opening.
    Board().StopThinking();

    OpenFirstLine();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(Board().Position(), saved);
    EXPECT_EQ(Ply(), r.Ply);
    EXPECT_EQ(Board().WhiteToMove(), r.WhiteToMove);
    EXPECT_EQ(List()->count(), r.Lines);
    EXPECT_EQ(Marked(), r.MarkedLine);
    Spin(300);
    EXPECT_EQ(Board().Position(), saved) << "the computer was not started";
    if (r.Option) {
        // The record is the saved game's: back to its start, and forward to its end.
        EXPECT_TRUE(Form->GamePgn().contains(QStringLiteral("1. e4 e5 2. Nf3 *")));
        while (Board().MoveBack()) { }
        EXPECT_EQ(Ply(), 0);
        while (Board().MoveForward()) { }
        EXPECT_EQ(Ply(), 3);
    } else {
        // A position set on its own has no earlier moves to go back to.
        EXPECT_FALSE(Board().MoveBack());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MoveList, WholeSavedGameOpen, ::testing::Values(
    WholeRow { "OnAtTheEnd",      true,  0, 3, false, 3, 2 },
    WholeRow { "OnSteppedBack",   true,  1, 2, true,  3, 1 },
    WholeRow { "OffAsAPosition",  false, 0, 0, true,  0, -1 },
    WholeRow { "OffSteppedBack",  false, 1, 0, true,  0, -1 }),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

TEST_F(WholeSavedGame, TheOptionsAreSetInThePreferencesAndOffAtFirst)
{
    EXPECT_FALSE(Form->OpensWholeGame());
    EXPECT_FALSE(Form->StandardNotation());
    Play("e2e4");
    bool seen = false;
    // Queued before the dialog opens, because showing it blocks in its own event loop; the timer
    // fires inside that loop and finds the dialog as the active modal widget.
    QTimer::singleShot(0, Form.get(), [&] {
        auto* dialog = dynamic_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->OpenWholeGame->text(), QStringLiteral("Open the whole saved game"));
        EXPECT_EQ(
            dialog->StandardNotation->text(), QStringLiteral("Standard notation in the move list"));
        EXPECT_FALSE(dialog->OpenWholeGame->isChecked());
        EXPECT_FALSE(dialog->StandardNotation->isChecked());
        dialog->OpenWholeGame->setChecked(true);
        dialog->StandardNotation->setChecked(true);
        dialog->OkButton->click();
    });
    Form->ShowPreferences();
    // Proves that the checks above ran: a failed assertion in the lambda leaves just the lambda,
    // and a timer that never fired would otherwise go unnoticed.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Form->OpensWholeGame());
    EXPECT_TRUE(Form->StandardNotation());
    EXPECT_EQ(Lines(), QStringList { "1. e4" }) << "the list rewritten at once";
}

} // namespace
} // namespace quorvane::test
