// The promotion choice in the game window: the option in Preferences and the settings file, the
// window's answers to a chosen piece, the computer's reply after it, and the window's buttons and
// its closing while the chooser is open.
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "board/PromotionChooser.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace quorvane::test {
namespace {

// Plays pawn moves to the last rank in a real TForm1 and checks what becomes of the move while it
// waits for its piece. The fixture builds the window on a settings file in a temporary folder, and
// a second MakeForm on that file shows what was kept. Start sets the players and the position,
// OpenChooser makes the move that brings up the chooser, and Key answers it. A window under test
// may lose its board on closing, so the code that runs after such an act checks ChessBrd1 first.
class PromotionWindow : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        MakeForm();
    }
    void MakeForm()
    {
        TForm1Setup setup;
        setup.ShowError = [](const QString&) {};
        // The answer is yes at once, so an act that asks before ending a game does not wait for a
        // person.
        setup.AskToEnd = [](const QString&) { return true; };
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        // A caller that already has a window resets Form first; otherwise the new window would be
        // built beside the old one.
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
        Form->FrmSobre.Exec = [] { return 0; };
    }
    void TearDown() override
    {
        // The board is null once the window has shut down. Where it still exists, its thinking is
        // stopped before the members are destroyed.
        if (Form && Form->ChessBrd1) Form->ChessBrd1->StopThinking();
    }
    TChessBrd& Board() { return *Form->ChessBrd1; }

    // Play from the players panel (0 a person, 1 the computer), then a position set up.
    void Start(int white, int black, const QString& fen)
    {
        Form->ComboBox1->setCurrentIndex(white);
        Form->ComboBox2->setCurrentIndex(black);
        Form->ComboBox4->setCurrentIndex(0);
        Form->SpeedButton1Click();
        // The position goes in after the game has started, replacing its start position. A failure
        // here leaves Start alone, and the option below is then not set.
        ASSERT_FALSE(Form->LoadGameText(fen).has_value());
        Board().SetChoosePromotion(true);
    }
    TPromotionChooser* OpenChooser(Square from, Square to)
    {
        // True is expected although the pawn still waits for its piece. The pointer returned is
        // null when no chooser came up, so callers check it.
        EXPECT_TRUE(Board().PlayPersonMove(from, to));
        return Board().PromotionChooser();
    }
    static void Key(TPromotionChooser* c, int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // The key goes to the child with the focus, or to the chooser itself if none has it.
        // sendEvent delivers it before returning, so the board can be checked on the next line.
        QApplication::sendEvent(c->focusWidget() ? c->focusWidget() : c, &press);
    }
};

TEST_F(PromotionWindow, PreferencesHoldTheOptionOffAtFirstAndTheSettingsKeepIt)
{
    EXPECT_FALSE(Board().ChoosePromotion());
    bool seen = false;
    // Queued before ShowPreferences, whose modal loop runs it. With the window as context, it is
    // dropped if the window goes first.
    QTimer::singleShot(0, Form.get(), [&] {
        auto* dialog = dynamic_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        ASSERT_NE(dialog->ChoosePromotion, nullptr);
        EXPECT_EQ(dialog->ChoosePromotion->text(), QStringLiteral("Choose the promotion piece"));
        EXPECT_FALSE(dialog->ChoosePromotion->isChecked());
        // Below the option before it, inside the dialog.
        EXPECT_GT(dialog->ChoosePromotion->y(), dialog->AskBeforeEnding->y());
        EXPECT_TRUE(dialog->rect().contains(dialog->ChoosePromotion->geometry()));
        EXPECT_GT(dialog->OkButton->y(), dialog->ChoosePromotion->y());
        dialog->ChoosePromotion->setChecked(true);
        dialog->OkButton->click();
    });
    Form->ShowPreferences();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(Board().ChoosePromotion());
    // The option beside it must not have been switched along with this one.
    EXPECT_FALSE(Form->AskBeforeEnding());
    ASSERT_FALSE(Form->WriteSettings().has_value());
    QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // The newlines on both sides make this a match of the whole line, so neither a longer key nor
    // a value such as 10 would pass.
    EXPECT_TRUE(text.contains("\nPromocao=1\n")) << text.constData();
    ini.close();
    // TearDown will see only the new window, so the old board is stopped here before it is
    // destroyed.
    Form->ChessBrd1->StopThinking();
    Form.reset();
    MakeForm();
    EXPECT_TRUE(Board().ChoosePromotion());
}

TEST_F(PromotionWindow, AnyOtherValueThanOneLeavesItOff)
{
    for (const char* value : { "0", "yes", "" }) {
        QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file holds this one key and nothing else, so the window also has to start with its
        // other settings absent.
        ini.write(QByteArray("[Config]\nPromocao=") + value + "\n");
        ini.close();
        Form->ChessBrd1->StopThinking();
        Form.reset();
        MakeForm();
        EXPECT_FALSE(Board().ChoosePromotion()) << value;
    }
}

TEST_F(PromotionWindow, TheChosenPieceIsInTheGameAndTheComputerAnswersIt)
{
    // White is a person and Black the computer, which has king and pawn moves to answer with.
    Start(0, 1, QStringLiteral("k7/4P2p/8/8/8/8/P7/4K3 w - - 0 1"));
    TPromotionChooser* chooser = OpenChooser(Square::E7, Square::E8);
    ASSERT_NE(chooser, nullptr);
    // A knight, since a queen on e8 could also come from a promotion made without asking.
    Key(chooser, Qt::Key_N, QStringLiteral("n"));
    EXPECT_EQ(Board().BoardChars()[size_t(Num(Square::E8))], 'N');
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Pe\u00e3o Promovido!"));
    // Read before waiting for the reply, while the promotion is the last move of the game.
    EXPECT_TRUE(Form->GamePgn().contains(QStringLiteral("1. e8=N ")));
    // It is Black's turn after the promotion, so White to move again means that the computer has
    // answered.
    ASSERT_TRUE(WaitFor([&] { return Board().WhiteToMove(); }));
    EXPECT_FALSE(Board().PromotionPending());
}

// The window's buttons reach the board while the chooser is open only by a program (a person's
// click outside it closes it first); whatever they do leaves no waiting move behind.
struct WindowAct {
    const char* Name;
    std::function<void(TForm1&)> Act;
};
// The handlers are called directly. Some of these acts end the game and others shut the window, so
// the test has to accept a window with or without its board.
const WindowAct WindowActs[] = {
    { "NewGame", [](TForm1& f) { f.SpeedButton13Click(); } },
    { "Restart", [](TForm1& f) { f.SpeedButton14Click(); } },
    { "Resign",
        [](TForm1& f) { f.EndGameBy(QStringLiteral("0-1"), QStringLiteral("White resigns")); } },
    { "CloseButton", [](TForm1& f) { f.SpeedButton7Click(); } },
    { "WindowClosed", [](TForm1& f) { f.close(); } },
};
void PrintTo(const WindowAct& a, std::ostream* os) { *os << a.Name; }

class PromotionWindowAct : public PromotionWindow,
                           public ::testing::WithParamInterface<WindowAct> { };

TEST_P(PromotionWindowAct, LeavesNoWaitingMove)
{
    Start(0, 0, QStringLiteral("k7/4P3/8/8/8/8/8/4K3 w - - 0 1"));
    Form->show();
    // QPointer turns null when the chooser is deleted, so it can be asked after the act, when a
    // plain pointer might dangle.
    QPointer<TPromotionChooser> chooser(OpenChooser(Square::E7, Square::E8));
    ASSERT_FALSE(chooser.isNull());
    GetParam().Act(*Form);
    // A chooser that outlived the act gets a key, to show that a late answer no longer promotes
    // the pawn.
    if (!chooser.isNull()) Key(chooser, Qt::Key_N, QStringLiteral("n"));
    // An object given to deleteLater goes only when this event is handled, and no event loop runs
    // here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooser.isNull());
    if (Form->ChessBrd1) {
        EXPECT_FALSE(Board().PromotionPending());
        EXPECT_NE(Board().BoardChars()[size_t(Num(Square::E8))], 'N');
    } else {
        EXPECT_TRUE(Form->ShutDown());
    }
}

INSTANTIATE_TEST_SUITE_P(WhileTheChooserIsOpen, PromotionWindowAct, ::testing::ValuesIn(WindowActs),
    [](const ::testing::TestParamInfo<WindowAct>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvane::test
