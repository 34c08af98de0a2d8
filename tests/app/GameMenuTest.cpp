// The game menu and take back: the Game button beside Help, the menu's entries and when they can
// act, F10 and a right-click on the board, Ctrl+Z against the computer and between two people,
// and Alt+Left / Alt+Right as Move back and Move forward.
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace quorvane::test {
namespace {

// Works the game menu of a real main window, and the keys, buttons and clicks that lead to the
// same commands. Tests reach a position with PlayTwoPeople and Play, may then hand a side to the
// computer with SetComputer, and compare half-move counts from Ply before and after a command. A
// menu shows the state in which it was built, so a new one is made after a change that matters.
// Tests that send keys call ShowActive first. Questions before a game is given up go to a hook,
// which records them and returns Answer.
class GameMenu : public ::testing::Test {
protected:
    // Stands before Form so that the folder outlives the window that keeps its settings there.
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;
    QStringList Questions;
    // Read each time the hook is called, so a test can say No first and Yes later to the same
    // window. False keeps the game.
    bool Answer = false;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        MakeForm();
    }
    // Also called a second time on the same folder, to see whether a new window reads back what
    // the old one wrote.
    void MakeForm()
    {
        TForm1Setup setup;
        setup.ShowError = [](const QString&) {};
        setup.AskToEnd = [this](const QString& q) {
            Questions << q;
            return Answer;
        };
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
    }
    void TearDown() override
    {
        if (Form->ChessBrd1) Form->ChessBrd1->StopThinking();
    }

    TChessBrd& Board() { return *Form->ChessBrd1; }

    void PlayTwoPeople()
    {
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->SpeedButton1Click();
    }
    void Play(const std::string& moves)
    {
        // Steps by five characters, four for the move and one for the space. MakeMove has to
        // succeed for each, and a failure names the move.
        for (size_t i = 0; i + 4 <= moves.size(); i += 5)
            ASSERT_TRUE(Board().MakeMove(Sq(moves.substr(i, 2)), Sq(moves.substr(i + 2, 2))))
                << moves.substr(i, 4);
    }
    // Who plays now, without the computer starting on the position.
    void SetComputer(bool white, bool black)
    {
        Board().BeginLoading();
        Board().SetComputerPlaysWhite(white);
        Board().SetComputerPlaysBlack(black);
        Board().EndLoading();
        Board().StopThinking();
    }
    // The number of half-moves played, for a game whose move numbers begin at 1. After "e2e4 e7e5
    // g1f3" it is move 2 with Black to move: 2 * (2 - 1) + 1 = 3. At the start it is 0.
    int Ply() { return 2 * (Board().CurrentMove() - 1) + (Board().WhiteToMove() ? 0 : 1); }

    std::unique_ptr<QMenu> Menu() { return std::unique_ptr<QMenu>(Form->CreateGameMenu()); }
    // Gives null when no entry has this text, ampersand included. The entry belongs to the menu,
    // so the caller must keep the menu alive while it uses the pointer.
    static QAction* Entry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    // Window shortcuts need an active window, so this waits until the window system has made it
    // so.
    void ShowActive()
    {
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods)
    {
        // The key goes to the native window, so that it takes the way of a real key press,
        // shortcuts included. The handle exists only once the window has been shown, so ShowActive
        // has to come first.
        QTest::keyClick(Form->windowHandle(), key, mods);
        QApplication::processEvents();
    }
};

TEST_F(GameMenu, GameButtonIsHelpsTwinToItsLeft)
{
    QToolButton* game = Form->GameButton;
    QToolButton* help = Form->SpeedButton18;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->text(), QStringLiteral("Game"));
    // QRect::right() is the last column inside the rectangle, so one more is the first column
    // outside. With Help starting at 520, the Game button must end at 519: no gap and no overlap.
    EXPECT_EQ(game->geometry().right() + 1, help->geometry().left());
    EXPECT_EQ(game->geometry().top(), help->geometry().top());
    EXPECT_EQ(game->height(), help->height());
    EXPECT_EQ(game->font(), help->font());
    EXPECT_EQ(
        game->palette().color(QPalette::ButtonText), help->palette().color(QPalette::ButtonText));
    EXPECT_EQ(game->palette().color(QPalette::Button), help->palette().color(QPalette::Button));
    EXPECT_TRUE(game->autoRaise());
    EXPECT_EQ(game->cursor().shape(), help->cursor().shape());
    // Help keeps its place.
    EXPECT_EQ(help->geometry(), QRect(520, 6, 49, 22));
}

TEST_F(GameMenu, EntriesCarryMnemonicAndShortcutAndActOnlyWhenTheyCan)
{
    struct Row {
        const char* Name;
        QString Text;
        // An empty sequence means that the entry must have no shortcut.
        QKeySequence Key;
        bool AtStart; // players panel up, no move
        bool AfterMove; // two people, one move played
    };
    const Row rows[] = {
        { "TakeBack", QStringLiteral("&Take back"), QKeySequence(Qt::CTRL | Qt::Key_Z), false,
            true },
        { "Flip", QStringLiteral("&Flip the board"), QKeySequence(), false, true },
        { "CopyGame", QStringLiteral("&Copy game"), QKeySequence(Qt::CTRL | Qt::Key_C), true,
            true },
        { "CopyPosition", QStringLiteral("Copy pos&ition"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), true, true },
        { "Paste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), false, true },
        { "OpenPgn", QStringLiteral("&Open a PGN file\u2026"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), true, true },
        { "SavePgn", QStringLiteral("&Save as a PGN file\u2026"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), true, true },
        { "TimeControl", QStringLiteral("Ti&me control\u2026"), QKeySequence(), true, true },
        { "ComputerOpponent", QStringLiteral("Comp&uter opponent\u2026"), QKeySequence(), true,
            true },
        { "Hint", QStringLiteral("&Hint"), QKeySequence(Qt::CTRL | Qt::Key_H), false, true },
        { "Preferences", QStringLiteral("Pr&eferences\u2026"), QKeySequence(), true, true },
    };
    // Three menus are taken at three moments and compared afterwards. This works because entries
    // keep the state they had when their menu was built.
    const auto atStart = Menu();
    PlayTwoPeople();
    const auto beforeMove = Menu();
    Play("e2e4");
    const auto afterMove = Menu();
    for (const Row& r : rows) {
        // Adds the row's name to a failure, since all rows share the same assertions.
        SCOPED_TRACE(r.Name);
        QAction* a = Entry(atStart.get(), r.Text);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), r.Key);
        EXPECT_EQ(a->isEnabled(), r.AtStart);
        ASSERT_NE(Entry(afterMove.get(), r.Text), nullptr);
        EXPECT_EQ(Entry(afterMove.get(), r.Text)->isEnabled(), r.AfterMove);
    }
    // Nothing to take back before the first move.
    EXPECT_FALSE(Entry(beforeMove.get(), QStringLiteral("&Take back"))->isEnabled());
}

TEST_F(GameMenu, FlipTurnsTheBoardAsTheOptionsPanelDoes)
{
    PlayTwoPeople();
    const bool whiteOnTop = Board().WhiteOnTop();
    const int disposition = Form->RadioGroup1Index();
    auto menu = Menu();
    Entry(menu.get(), QStringLiteral("&Flip the board"))->trigger();
    EXPECT_NE(Board().WhiteOnTop(), whiteOnTop);
    // The options panel's choice must turn with the board, or the panel would show the wrong side
    // after a flip from the menu.
    EXPECT_NE(Form->RadioGroup1Index(), disposition);
    // A second flip, called directly this time, must bring both the board and the panel's choice
    // back to where they were.
    Form->FlipBoard();
    EXPECT_EQ(Board().WhiteOnTop(), whiteOnTop);
    EXPECT_EQ(Form->RadioGroup1Index(), disposition);
}

struct TakeBackRow {
    const char* Name;
    bool ComputerWhite, ComputerBlack;
    std::string Moves;
    int PlyAfterBack; // where Ctrl+Z goes (unchanged: nothing to take back)
    int PlyAfterForward; // where Ctrl+Shift+Z then goes
};

class TakeBack : public GameMenu, public ::testing::WithParamInterface<TakeBackRow> { };

TEST_P(TakeBack, GoesBackToThePersonsTurnAndForwardAgain)
{
    const TakeBackRow& r = GetParam();
    PlayTwoPeople();
    Play(r.Moves);
    // The sides are handed over after the moves, so that no reply of the computer gets in between,
    // and the position is just the one in the row.
    SetComputer(r.ComputerWhite, r.ComputerBlack);
    Form->TakeBack();
    EXPECT_EQ(Ply(), r.PlyAfterBack);
    EXPECT_FALSE(Board().Thinking());
    Form->TakeForward();
    EXPECT_EQ(Ply(), r.PlyAfterForward);
}

// Against the computer a take back goes to the person's last turn. With White to move after four
// half-moves it goes from 4 to 2, but with the computer still to reply it goes from 3 to 2, one
// step only. With Black to move after "e2e4" there is no earlier turn of the person, so the count
// stays at 1. Forward returns to where the game stood.
INSTANTIATE_TEST_SUITE_P(GameMenu, TakeBack,
    ::testing::Values(TakeBackRow { "TwoPeopleOneHalfMove", false, false, "e2e4 e7e5 g1f3", 2, 3 },
        TakeBackRow { "PersonWhiteLosesTheReplyToo", false, true, "e2e4 e7e5 g1f3 b8c6", 2, 4 },
        TakeBackRow { "PersonWhiteWhileTheComputerIsToMove", false, true, "e2e4 e7e5 g1f3", 2, 3 },
        TakeBackRow { "PersonBlackTwoHalfMoves", true, false, "e2e4 e7e5 g1f3", 1, 3 },
        TakeBackRow { "PersonBlackNothingBeforeTheFirstReply", true, false, "e2e4", 1, 1 }),
    [](const ::testing::TestParamInfo<TakeBackRow>& info) { return std::string(info.param.Name); });

TEST_F(GameMenu, CtrlZAgainstTheComputerTakesBackItsReplyOrStopsItsSearch)
{
    ShowActive();
    Form->ComboBox1->setCurrentIndex(0); // Player
    Form->ComboBox2->setCurrentIndex(1); // Computer
    Form->ComboBox4->setCurrentIndex(0);
    Form->SpeedButton1Click();
    ASSERT_TRUE(Board().ComputerPlaysBlack());
    ASSERT_TRUE(Board().MakeMove(Square::E2, Square::E4));
    // White is to move again once the computer has answered, so the wait ends with its reply on
    // the board, or fails after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Board().WhiteToMove(); }, 10000));
    Press(Qt::Key_Z, Qt::ControlModifier);
    // Both the reply and the person's own move are gone, although the keys were pressed once.
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));
    EXPECT_TRUE(Board().WhiteToMove());
    EXPECT_FALSE(Board().Thinking());

    // Taken back while the computer is still on its reply: the search stops, no reply comes.
    ASSERT_TRUE(Board().MakeMove(Square::D2, Square::D4));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Board().Thinking());
    // Time for a reply that was already on its way; it must not be played on the position taken
    // back.
    QTest::qWait(300);
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));
    EXPECT_TRUE(Board().WhiteToMove());
}

TEST_F(GameMenu, AltArrowsStepOneHalfMoveAsMoveBackAndForward)
{
    ShowActive();
    PlayTwoPeople();
    Play("e2e4 e7e5");
    // With the computer as Black, a take back from here would go two half-moves to the start. The
    // arrows must go one, which is what sets the two commands apart.
    SetComputer(false, true);
    Press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Ply(), 1); // the design's one half-move, even against the computer
    Press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Ply(), 2);
}

TEST_F(GameMenu, F10AndARightClickOnTheBoardOpenTheMenu)
{
    ShowActive();
    PlayTwoPeople();
    // Opens the menu in the given way, waits for a popup, closes it and tells whether it was the
    // game menu. The opening must not block: if the window waited for the menu to close, open()
    // would not return and nothing here could close it.
    const auto openedBy = [this](const std::function<void()>& open) {
        open();
        QMenu* shown = nullptr;
        (void)QTest::qWaitFor([&] {
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return shown != nullptr;
        });
        const bool game = shown && shown->objectName() == QStringLiteral("GameMenu");
        // Closed before the next way is tried, or the popup still open would be taken for the new
        // one.
        if (shown) shown->close();
        QApplication::processEvents();
        return game;
    };
    EXPECT_TRUE(openedBy([this] { Press(Qt::Key_F10, Qt::NoModifier); }));
    EXPECT_TRUE(openedBy([this] { Form->GameButton->click(); }));
    EXPECT_TRUE(openedBy([this] {
        // The event carries the point twice, in the board's own coordinates and in those of the
        // screen, as a real right-click does.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(100, 100),
            Form->ChessBrd1->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(Form->ChessBrd1, &e);
    }));
}

struct EndingRow {
    const char* Name;
    std::function<void(TForm1&)> Act;
    // Whether the game on the board is gone (or the window closed) after the act.
    std::function<bool(TForm1&, int opened)> Ended;
};

class AskBeforeEnding : public GameMenu, public ::testing::WithParamInterface<EndingRow> {
protected:
    // How often the Open dialog was called. The row for Open judges by this, because nothing is
    // loaded when the dialog gives 0.
    int Opened = 0;
    // Plays a game of two people to its second move, with the option as given.
    void PlayWithOption(bool on)
    {
        // The comma operator counts the call and then returns 0, without any dialog coming up.
        Form->FrmAbrir.Exec = [this] { return ++Opened, 0; };
        Form->SetAskBeforeEnding(on);
        PlayTwoPeople();
        Play("e2e4 e7e5");
    }
};

// Does the same act twice on one window: after a No the game must stand as it was, after a Yes it
// must be gone. The list of questions is not cleared in between, so 1 and then 2 mean one question
// for each act.
TEST_P(AskBeforeEnding, AsksWhileAGameIsInProgressAndANoKeepsIt)
{
    const EndingRow& r = GetParam();
    // Only the Paste row needs it, but it is set for all of them, so that the test body is the
    // same.
    QGuiApplication::clipboard()->setText(QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));

    PlayWithOption(true);
    Answer = false;
    r.Act(*Form);
    EXPECT_EQ(Questions.size(), 1);
    EXPECT_FALSE(r.Ended(*Form, Opened)) << "a No ended the game";
    // An assertion, because nothing more can be tried on a window that has shut down.
    ASSERT_FALSE(Form->ShutDown());
    EXPECT_EQ(Ply(), 2);

    Answer = true;
    r.Act(*Form);
    EXPECT_EQ(Questions.size(), 2);
    EXPECT_TRUE(r.Ended(*Form, Opened)) << "a Yes kept the game";
}

TEST_P(AskBeforeEnding, NeverAsksWithTheOptionOff)
{
    const EndingRow& r = GetParam();
    QGuiApplication::clipboard()->setText(QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    PlayWithOption(false);
    r.Act(*Form);
    // The act must go through at once. Answer is still false here, so a question asked by mistake
    // would also keep the game.
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_TRUE(r.Ended(*Form, Opened));
}

// Whether the window has shut down is asked first, and the board is then not read at all.
const auto StartPosition = [](TForm1& f, int) {
    return f.ShutDown() || f.ChessBrd1->Position() == std::string(StartPositionText);
};

// Each row judges its own kind of ending. The first uses isVisibleTo because the window is not
// shown in these tests: isVisible would be false for a panel of a hidden window, while isVisibleTo
// tells whether it would show with it. Open is judged by its dialog, Paste by the position from
// the clipboard, and the two ways to close by the shutdown.
INSTANTIATE_TEST_SUITE_P(GameMenu, AskBeforeEnding,
    ::testing::Values(EndingRow { "NewGame", [](TForm1& f) { f.SpeedButton13Click(); },
                          [](TForm1& f, int) { return f.Panel3->isVisibleTo(&f); } },
        EndingRow { "Restart", [](TForm1& f) { f.SpeedButton14Click(); }, StartPosition },
        EndingRow { "Open", [](TForm1& f) { f.SpeedButton12Click(); },
            [](TForm1&, int opened) { return opened == 1; } },
        EndingRow { "Paste", [](TForm1& f) { f.PasteGame(); },
            [](TForm1& f, int) {
                return f.PositionFen() == QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
            } },
        EndingRow { "CloseButton", [](TForm1& f) { f.SpeedButton7Click(); },
            [](TForm1& f, int) { return f.ShutDown(); } },
        EndingRow { "ExitButton", [](TForm1& f) { f.SpeedButton17Click(); },
            [](TForm1& f, int) { return f.ShutDown(); } }),
    [](const ::testing::TestParamInfo<EndingRow>& info) { return std::string(info.param.Name); });

// Restarts once with no move played and once after a mate. In both there is no game in progress to
// lose, so the option being on must not lead to a question.
TEST_F(GameMenu, NoQuestionBeforeTheFirstMoveNorAfterTheGameEnded)
{
    Form->SetAskBeforeEnding(true);
    PlayTwoPeople();
    Form->SpeedButton14Click(); // no move yet
    Play("f2f3 e7e5 g2g4 d8h4"); // mate
    ASSERT_TRUE(Board().GameEnded());
    Form->SpeedButton14Click();
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));
}

TEST_F(GameMenu, PreferencesDialogSetsTheOptionAndTheSettingsKeepIt)
{
    EXPECT_FALSE(Form->AskBeforeEnding()); // off at first
    bool seen = false;
    // Set up before the entry is triggered, because the modal dialog keeps trigger() from
    // returning. The timer then fires inside the dialog's event loop and presses its button.
    QTimer::singleShot(0, Form.get(), [&] {
        auto* dialog = dynamic_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_FALSE(dialog->AskBeforeEnding->isChecked());
        dialog->AskBeforeEnding->setChecked(true);
        dialog->OkButton->click();
    });
    auto menu = Menu();
    Entry(menu.get(), QStringLiteral("Pr&eferences\u2026"))->trigger();
    // A failed assertion in the timer leaves only that function, so this tells whether the dialog
    // was really found.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Form->AskBeforeEnding());
    // Empty means that the settings were written without an error.
    ASSERT_FALSE(Form->WriteSettings().has_value());
    QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("Confirmar=1"));
    ini.close();
    // The window deletes its children, so the menu has to go first; otherwise the pointer held
    // here would delete it a second time.
    menu.reset(); // the window's child
    // The old window goes before the new one is built. MakeForm alone would build the new one
    // first and have both on the same settings file for a moment.
    Form.reset();
    MakeForm();
    EXPECT_TRUE(Form->AskBeforeEnding());
}

// Follows a result through steps back and forward. It belongs to the place in the game where it
// was given: stepping back hides it, coming forward again shows it, and a new move from an earlier
// place or a restart drops it.
TEST_F(GameMenu, AGameEndedOffTheBoardsRulesClosesTheBoardAndKeepsItsResultWhereItEnded)
{
    Form->SetAskBeforeEnding(true);
    PlayTwoPeople();
    Play("e2e4 e7e5");
    Form->EndGameBy(QStringLiteral("0-1"), QStringLiteral("White resigns"));
    EXPECT_FALSE(Form->Panel1->isEnabled());
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("White resigns"));
    EXPECT_EQ(
        Form->ListBox1->item(Form->ListBox1->count() - 2)->text(), QStringLiteral("White resigns"));
    EXPECT_TRUE(Form->GamePgn().trimmed().endsWith(QStringLiteral("0-1")));
    EXPECT_FALSE(Form->GameInProgress()); // nothing to ask before a new game
    Form->SpeedButton4Click(); // Move back: the game goes on, its result with it
    EXPECT_TRUE(Form->Panel1->isEnabled());
    EXPECT_TRUE(Form->EndedResult().isEmpty());
    EXPECT_TRUE(Form->GamePgn().trimmed().endsWith(QStringLiteral("*")));
    Form->SpeedButton5Click(); // forward to where it ended: the result holds again
    EXPECT_EQ(Form->EndedResult(), QStringLiteral("0-1"));
    Form->SpeedButton4Click();
    // The same move as before, yet the result must not return: what counts is that the line was
    // played anew, not which position it leads to.
    Play("e7e5"); // a move played anew ends the old result
    EXPECT_TRUE(Form->EndedResult().isEmpty());
    Answer = true; // a game in progress again: the Restart below is let through
    Form->SpeedButton14Click();
    Form->EndGameBy(QStringLiteral("1/2-1/2"), QStringLiteral("Drawn by agreement"));
    EXPECT_EQ(Form->EndedResult(), QStringLiteral("1/2-1/2"));
    Form->SpeedButton14Click(); // Restart where it ended, at the start: no result carried over
    EXPECT_TRUE(Form->EndedResult().isEmpty());
    // Only the first Restart came during a game in progress. The second came after the agreed
    // draw, so it had nothing to ask.
    EXPECT_EQ(Questions.size(), 1);
}

// Each entry's underlined letter chooses it alone while the menu is open.
TEST_F(GameMenu, EveryEntryHasAMnemonicOfItsOwn)
{
    auto menu = Menu();
    // The key is the mnemonic in lower case, the value the entry that has it, so that a clash can
    // name both entries.
    QMap<QChar, QString> letters;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString text = a->text();
        const int at = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << text.toStdString();
        // The ampersand must have a letter after it, or reading the next character would go past
        // the end of the text.
        ASSERT_LT(at + 1, text.size()) << text.toStdString();
        // Lower case, as a mnemonic works the same in either: "&Take back" gives t, and "Copy
        // pos&ition" gives i, which leaves c to "&Copy game".
        const QChar letter = text.at(at + 1).toLower();
        EXPECT_FALSE(letters.contains(letter))
            << text.toStdString() << " and " << letters.value(letter).toStdString();
        letters.insert(letter, text);
    }
}

} // namespace
} // namespace quorvane::test
