// The game window from the keyboard, as a dialog is worked: Return plays from the players panel,
// Escape and Return close the options panel, Tab walks the side panel's buttons and Space or
// Return presses the one reached. Keys go through the window system's path (QTest on the
// window), so a control that keeps a key for itself is seen doing so.
#include "app/MainWindow.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

using Calls = std::vector<std::string>;

struct QuietSound : TSoundService {
    void PlaySync(const QString&) override { }
    void PlayAsync(const QString&) override { }
};
struct RecordingMusic : TMusicService {
    Calls* Log;
    explicit RecordingMusic(Calls* log)
        : Log(log)
    {
    }
    void PlayFromStart(const QString&) override { Log->push_back("play"); }
    void Stop() override { Log->push_back("stop"); }
};
struct QuietHelp : THelpService {
    void ShowHelp(const QString&) override { }
};

class PanelKeys : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;
    QStringList Errors;
    Calls Music;
    int AboutShown = 0;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TForm1Setup setup;
        setup.ShowError = [this](const QString& m) { Errors << m; };
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        setup.Sound = std::make_unique<QuietSound>();
        setup.Music = std::make_unique<RecordingMusic>(&Music);
        setup.Help = std::make_unique<QuietHelp>();
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
        Form->FrmSobre.Exec = [this] { return ++AboutShown; };
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    void TearDown() override
    {
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    }

    TChessBrd& Board() { return *Form->ChessBrd1; }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(Form->windowHandle(), key, mods);
        QApplication::processEvents();
    }

    // The keyboard focus in the window, by its control's name ("" for none).
    std::string Focus() const
    {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string();
    }

    void PlayTwoPeople()
    {
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->SpeedButton1->click();
    }

    // Gives the keyboard focus to a control (null: to none).
    void GiveFocus(QWidget* (*control)(TForm1&))
    {
        if (control) {
            control(*Form)->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control(*Form));
        } else if (QWidget* w = QApplication::focusWidget()) {
            w->clearFocus();
        }
    }

    bool PlayersUp() const { return Form->Panel3->isVisibleTo(Form.get()); }
    bool OptionsUp() const { return Form->PanelOpc->isVisibleTo(Form.get()); }
};

// ---- The players panel --------------------------------------------------------------------------

struct PlayKey {
    const char* Name;
    Qt::Key Key;
    // The control that has the focus when the key comes (null: none).
    QWidget* (*Focused)(TForm1&);
};

void PrintTo(const PlayKey& k, std::ostream* os) { *os << k.Name; }

class PlayersPanelKey : public PanelKeys, public ::testing::WithParamInterface<PlayKey> { };

TEST_P(PlayersPanelKey, PlaysAsThePlayButton)
{
    // The boxes as a person left them: Black the computer, at Difficult (so nothing moves until
    // White has).
    Form->ComboBox1->setCurrentIndex(0);
    Form->ComboBox2->setCurrentIndex(1);
    Form->ComboBox4->setCurrentIndex(3);
    GiveFocus(GetParam().Focused);
    Music.clear();
    Key(GetParam().Key);
    EXPECT_FALSE(PlayersUp());
    EXPECT_TRUE(Form->Panel4->isEnabled());
    EXPECT_TRUE(Form->Panel1->isEnabled());
    EXPECT_TRUE(Form->SpeedButton2->isEnabled());
    EXPECT_FALSE(Board().ComputerPlaysWhite());
    EXPECT_TRUE(Board().ComputerPlaysBlack());
    EXPECT_EQ(Board().SearchDepth(), 4);
    EXPECT_EQ(Form->Label2->text(), QStringLiteral("Level: Difficult"));
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("game in process"));
    EXPECT_EQ(Music, Calls { "stop" });
}

const PlayKey PlayKeys[] = {
    { "ReturnWithNoFocus", Qt::Key_Return, nullptr },
    { "EnterWithNoFocus", Qt::Key_Enter, nullptr },
    { "ReturnOnTheBlackBox", Qt::Key_Return, [](TForm1& f) -> QWidget* { return f.ComboBox2; } },
    { "ReturnOnTheWhiteBox", Qt::Key_Return, [](TForm1& f) -> QWidget* { return f.ComboBox1; } },
    { "ReturnOnTheLevelBox", Qt::Key_Return, [](TForm1& f) -> QWidget* { return f.ComboBox4; } },
    { "EnterOnTheSkinBox", Qt::Key_Enter, [](TForm1& f) -> QWidget* { return f.ComboBox5; } },
};
INSTANTIATE_TEST_SUITE_P(Window, PlayersPanelKey, ::testing::ValuesIn(PlayKeys),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PanelKeys, ReturnInAnOpenListChoosesALineAndDoesNotPlay)
{
    Form->ComboBox1->setCurrentIndex(0);
    Form->ComboBox1->setFocus(Qt::TabFocusReason);
    Form->ComboBox1->showPopup();
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QWindow* list = QApplication::activePopupWidget()->windowHandle();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Form->ComboBox1->currentText(), QStringLiteral("Computer"));
    EXPECT_TRUE(PlayersUp()) << "the Return closed the list only";
    // Escape does not leave the panel: it has no Cancel before the first game.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(PlayersUp());
    // The next Return plays.
    Key(Qt::Key_Return);
    EXPECT_FALSE(PlayersUp());
    EXPECT_TRUE(Board().ComputerPlaysWhite());
    Board().StopThinking();
}

// ---- The options panel --------------------------------------------------------------------------

struct CloseKey {
    const char* Name;
    Qt::Key Key;
    QWidget* (*Focused)(TForm1&);
};

void PrintTo(const CloseKey& k, std::ostream* os) { *os << k.Name; }

class OptionsPanelKey : public PanelKeys, public ::testing::WithParamInterface<CloseKey> { };

TEST_P(OptionsPanelKey, ClosesAsItsOkButton)
{
    PlayTwoPeople();
    Form->SpeedButton15->click();
    ASSERT_TRUE(OptionsUp());
    ASSERT_FALSE(Form->Panel4->isEnabled());
    GiveFocus(GetParam().Focused);
    const bool coordinates = Form->CheckBox1->isChecked();
    Music.clear();
    Key(GetParam().Key);
    EXPECT_FALSE(OptionsUp());
    EXPECT_TRUE(Form->Panel4->isEnabled());
    EXPECT_EQ(Music, Calls { "stop" });
    EXPECT_EQ(Form->CheckBox1->isChecked(), coordinates) << "the key only closed the panel";
}

QWidget* CoordinatesBox(TForm1& f) { return f.CheckBox1; }
QWidget* SkinBox(TForm1& f) { return f.ComboBox3; }

const CloseKey CloseKeys[] = {
    { "EscapeWithNoFocus", Qt::Key_Escape, nullptr },
    { "ReturnWithNoFocus", Qt::Key_Return, nullptr },
    { "EnterWithNoFocus", Qt::Key_Enter, nullptr },
    { "EscapeOnTheCoordinatesBox", Qt::Key_Escape, CoordinatesBox },
    { "ReturnOnTheCoordinatesBox", Qt::Key_Return, CoordinatesBox },
    { "EscapeOnTheSkinBox", Qt::Key_Escape, SkinBox },
    { "EnterOnTheSkinBox", Qt::Key_Enter, SkinBox },
};
INSTANTIATE_TEST_SUITE_P(Window, OptionsPanelKey, ::testing::ValuesIn(CloseKeys),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PanelKeys, EscapeDuringADragEndsTheDragAndKeepsTheOptionsUp)
{
    PlayTwoPeople();
    Form->SpeedButton15->click();
    Board().repaint();
    // A real press gives the board the keyboard focus (the events sent here do not).
    Board().setFocus(Qt::MouseFocusReason);
    const QPoint e2 = Centre(Board(), Square::E2);
    Press(&Board(), e2);
    MoveTo(&Board(), Centre(Board(), Square::E4));
    ASSERT_EQ(Board().DragSource(), Square::E2);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(OptionsUp());
    // The drag was ended: the release drops nothing.
    Release(&Board(), Centre(Board(), Square::E4));
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));
    // Space on a box of the panel still ticks it; the panel stays.
    Form->CheckBox1->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Space);
    EXPECT_TRUE(Form->CheckBox1->isChecked());
    EXPECT_TRUE(OptionsUp());
}

// ---- The side panel -----------------------------------------------------------------------------

TEST_F(PanelKeys, TabWalksTheBoardAndTheSidePanelInOrderAndTheMouseTakesNoFocus)
{
    PlayTwoPeople();
    const std::vector<std::string> order { "ChessBrd1", "SpeedButton4", "SpeedButton5",
        "SpeedButton9", "SpeedButton15", "SpeedButton16", "ListBox1", "SpeedButton13",
        "SpeedButton14", "SpeedButton10", "SpeedButton12", "SpeedButton17" };
    Form->SpeedButton17->setFocus(Qt::TabFocusReason);
    std::vector<std::string> walked;
    for (size_t i = 0; i < order.size(); ++i) {
        Key(Qt::Key_Tab);
        walked.push_back(Focus());
    }
    EXPECT_EQ(walked, order) << "Tab from the last button comes round to the board";
    std::vector<std::string> back;
    for (size_t i = 0; i < order.size(); ++i) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        back.push_back(Focus());
    }
    std::vector<std::string> reversed(order.rbegin() + 1, order.rend());
    reversed.push_back(order.back());
    EXPECT_EQ(back, reversed);

    // A click leaves the keyboard focus where it was: the design's buttons show no focus from
    // the mouse.
    Form->ListBox1->setFocus(Qt::MouseFocusReason);
    for (QToolButton* b : { Form->SpeedButton4, Form->SpeedButton5, Form->SpeedButton14 }) {
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(Focus(), "ListBox1") << b->objectName().toStdString();
    }
}

// The mouse leaves the side panel as it was drawn, whatever it pressed; the button reached with
// Tab is marked, and only it.
TEST_F(PanelKeys, OnlyTheKeyboardMarksTheButtonWithTheFocus)
{
    PlayTwoPeople();
    QApplication::processEvents();
    const QImage before = Form->Panel4->grab().toImage();
    for (QToolButton* b : { Form->SpeedButton5, Form->SpeedButton15, Form->SpeedButton11 })
        QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_FALSE(OptionsUp());
    EXPECT_EQ(Form->Panel4->grab().toImage(), before);

    Form->SpeedButton5->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), "SpeedButton9");
    const QImage marked = Form->Panel4->grab().toImage();
    const QRect print = Form->SpeedButton9->geometry();
    // Pixels changed at all, inside the button and outside it, and changed plainly (by more than
    // a third of the range in one channel at least): a ring round the button, not a shade.
    int inside = 0, outside = 0, plain = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QColor a = before.pixelColor(x, y), b = marked.pixelColor(x, y);
            if (a == b) continue;
            ++(print.contains(x, y) ? inside : outside);
            const int most = std::max({ std::abs(a.red() - b.red()),
                std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()) });
            if (most > 85) ++plain;
        }
    EXPECT_GT(plain, 2 * 4 * 18) << "the ring is seen all round the 25-pixel button";
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// A panel that goes takes no keyboard focus with it: a key pressed after never reaches one of its
// hidden controls (a box ticked or a line chosen unseen).
TEST_F(PanelKeys, NoKeyReachesAHiddenPanel)
{
    // The players panel: the Black box had the keys; Play with the mouse, then Down.
    Form->ComboBox2->setCurrentIndex(0);
    Form->ComboBox2->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
    Key(Qt::Key_Down);
    EXPECT_EQ(Form->ComboBox2->currentIndex(), 0);
    // The options panel: the Coordinates box was clicked, then OK, then Space.
    Form->SpeedButton15->click();
    QTest::mouseClick(Form->CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(Form->CheckBox1->isChecked());
    QTest::mouseClick(Form->SpeedButton11, Qt::LeftButton);
    Key(Qt::Key_Space);
    EXPECT_TRUE(Form->CheckBox1->isChecked());
    EXPECT_EQ(Board().DisplayCoords(), CoordSet().With(West).With(North));
    // Tab then starts at the board, first in the order, and goes on to the side panel.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), "ChessBrd1");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), "SpeedButton4");
}

// A panel opened from the keyboard gives the keys back to its button when it goes; Play gives
// them to the board.
TEST_F(PanelKeys, APanelOpenedFromTheKeyboardGivesTheKeysBackToItsButton)
{
    Key(Qt::Key_Return);
    Form->SpeedButton9->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), "SpeedButton15");
    Key(Qt::Key_Space);
    ASSERT_TRUE(OptionsUp());
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), "CheckBox1") << "the panel's boxes take the keys";
    Key(Qt::Key_Escape);
    EXPECT_EQ(Focus(), "SpeedButton15");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), "SpeedButton13");
    Key(Qt::Key_Return);
    ASSERT_TRUE(PlayersUp());
    Key(Qt::Key_Return);
    EXPECT_FALSE(PlayersUp());
    // The new game takes the keys on the board, its cursor shown.
    EXPECT_EQ(Focus(), "ChessBrd1");
    EXPECT_TRUE(Board().KeyboardCursorShown());
    Board().StopThinking();
}

struct PressKey {
    const char* Name;
    QToolButton* TForm1::*Button;
    Qt::Key Key;
};

void PrintTo(const PressKey& k, std::ostream* os) { *os << k.Name; }

class SidePanelKey : public PanelKeys, public ::testing::WithParamInterface<PressKey> { };

// Tab to a button, then Space or Return presses it: its handler runs.
TEST_P(SidePanelKey, PressesTheButtonReached)
{
    PlayTwoPeople();
    ASSERT_TRUE(Board().MakeMove(Square::E2, Square::E4));
    QToolButton* button = Form.get()->*GetParam().Button;
    Form->SpeedButton17->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12 && QApplication::focusWidget() != button; ++i)
        Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    Key(GetParam().Key);
    const std::string name = GetParam().Name;
    if (name.rfind("MoveBack", 0) == 0) {
        EXPECT_EQ(Board().Position(), std::string(StartPositionText));
    } else if (name.rfind("Options", 0) == 0) {
        EXPECT_TRUE(OptionsUp());
        // And Escape brings the side panel back.
        Key(Qt::Key_Escape);
        EXPECT_FALSE(OptionsUp());
        EXPECT_TRUE(Form->Panel4->isEnabled());
    } else if (name.rfind("NewGame", 0) == 0) {
        EXPECT_TRUE(PlayersUp());
        EXPECT_FALSE(Form->Panel4->isEnabled());
    } else if (name.rfind("About", 0) == 0) {
        EXPECT_EQ(AboutShown, 1);
    } else {
        ADD_FAILURE() << "no expectation for " << name;
    }
}

const PressKey PressKeys[] = {
    { "MoveBackWithSpace", &TForm1::SpeedButton4, Qt::Key_Space },
    { "MoveBackWithReturn", &TForm1::SpeedButton4, Qt::Key_Return },
    { "OptionsWithReturn", &TForm1::SpeedButton15, Qt::Key_Return },
    { "AboutWithEnter", &TForm1::SpeedButton16, Qt::Key_Enter },
    { "NewGameWithSpace", &TForm1::SpeedButton13, Qt::Key_Space },
};
INSTANTIATE_TEST_SUITE_P(Window, SidePanelKey, ::testing::ValuesIn(PressKeys),
    [](const auto& info) { return std::string(info.param.Name); });

// With no panel up and the focus on the move list or nowhere, Return and Escape do nothing; the
// shortcuts keep working.
TEST_F(PanelKeys, ReturnAndEscapeInTheGameChangeNothingAndShortcutsStay)
{
    PlayTwoPeople();
    ASSERT_TRUE(Board().MakeMove(Square::E2, Square::E4));
    ASSERT_TRUE(Board().MakeMove(Square::E7, Square::E5));
    Form->ListBox1->setFocus(Qt::TabFocusReason);
    for (Qt::Key k : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape })
        Key(k);
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    for (Qt::Key k : { Qt::Key_Return, Qt::Key_Escape })
        Key(k);
    EXPECT_FALSE(PlayersUp());
    EXPECT_FALSE(OptionsUp());
    EXPECT_EQ(Board().CurrentMove(), 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Board().CurrentMove(), 1);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(PlayersUp());
    Key(Qt::Key_Return);
    EXPECT_FALSE(PlayersUp());
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));
}

} // namespace
} // namespace quorvane::test
