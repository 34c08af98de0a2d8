// The game menu and take back: the Game button beside Help, the menu's entries and when they can
// act, F10 and a right-click on the board, Ctrl+Z against the computer and between two people,
// and Alt+Left / Alt+Right as Move back and Move forward.
#include "app/MainWindow.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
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

class GameMenu : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TForm1Setup setup;
        setup.ShowError = [](const QString&) {};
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
    int Ply() { return 2 * (Board().CurrentMove() - 1) + (Board().WhiteToMove() ? 0 : 1); }

    std::unique_ptr<QMenu> Menu() { return std::unique_ptr<QMenu>(Form->CreateGameMenu()); }
    static QAction* Entry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    void ShowActive()
    {
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods)
    {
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
        QKeySequence Key;
        bool AtStart; // players panel up, no move
        bool AfterMove; // two people, one move played
    };
    const Row rows[] = {
        { "TakeBack", QStringLiteral("&Take back"), QKeySequence(Qt::CTRL | Qt::Key_Z), false,
            true },
        { "Flip", QStringLiteral("F&lip the board"), QKeySequence(), false, true },
        { "CopyGame", QStringLiteral("&Copy game"), QKeySequence(Qt::CTRL | Qt::Key_C), true,
            true },
        { "CopyPosition", QStringLiteral("Copy p&osition"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), true, true },
        { "Paste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), false, true },
    };
    const auto atStart = Menu();
    PlayTwoPeople();
    const auto beforeMove = Menu();
    Play("e2e4");
    const auto afterMove = Menu();
    for (const Row& r : rows) {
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
    Entry(menu.get(), QStringLiteral("F&lip the board"))->trigger();
    EXPECT_NE(Board().WhiteOnTop(), whiteOnTop);
    EXPECT_NE(Form->RadioGroup1Index(), disposition);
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
    SetComputer(r.ComputerWhite, r.ComputerBlack);
    Form->TakeBack();
    EXPECT_EQ(Ply(), r.PlyAfterBack);
    EXPECT_FALSE(Board().Thinking());
    Form->TakeForward();
    EXPECT_EQ(Ply(), r.PlyAfterForward);
}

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
    ASSERT_TRUE(QTest::qWaitFor([this] { return Board().WhiteToMove(); }, 10000));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));
    EXPECT_TRUE(Board().WhiteToMove());
    EXPECT_FALSE(Board().Thinking());

    // Taken back while the computer is still on its reply: the search stops, no reply comes.
    ASSERT_TRUE(Board().MakeMove(Square::D2, Square::D4));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Board().Thinking());
    QTest::qWait(300);
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));
    EXPECT_TRUE(Board().WhiteToMove());
}

TEST_F(GameMenu, AltArrowsStepOneHalfMoveAsMoveBackAndForward)
{
    ShowActive();
    PlayTwoPeople();
    Play("e2e4 e7e5");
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
    const auto openedBy = [this](const std::function<void()>& open) {
        open();
        QMenu* shown = nullptr;
        (void)QTest::qWaitFor([&] {
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return shown != nullptr;
        });
        const bool game = shown && shown->objectName() == QStringLiteral("GameMenu");
        if (shown) shown->close();
        QApplication::processEvents();
        return game;
    };
    EXPECT_TRUE(openedBy([this] { Press(Qt::Key_F10, Qt::NoModifier); }));
    EXPECT_TRUE(openedBy([this] { Form->GameButton->click(); }));
    EXPECT_TRUE(openedBy([this] {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(100, 100),
            Form->ChessBrd1->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(Form->ChessBrd1, &e);
    }));
}

} // namespace
} // namespace quorvane::test
