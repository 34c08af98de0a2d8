// The game window with the board's keys and clicks: "Move by clicking" in Preferences and its
// settings key, the board taking the keys after Play, the move typed and a refused one in the
// status line, the move list leaving the keys on the board, and the tint of each skin.
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvane::test {
namespace {

class BoardKeys : public ::testing::Test {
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
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    void TearDown() override
    {
        if (Form->ChessBrd1) Form->ChessBrd1->StopThinking();
    }
    TChessBrd& Board() { return *Form->ChessBrd1; }
    QLabel& Status() { return *Form->Label1; }
    void TwoPeople()
    {
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
    }
    // Keys through the window system's path, as a person types them.
    void Key(Qt::Key key)
    {
        QTest::keyClick(Form->windowHandle(), key);
        QApplication::processEvents();
    }
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(Form->windowHandle(), *c);
        QApplication::processEvents();
    }
    std::string Focus() const
    {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string();
    }
    void Click(Square s)
    {
        Press(&Board(), Centre(Board(), s));
        Release(&Board(), Centre(Board(), s));
    }
    std::string Position() { return Board().Position(); }
};

TEST_F(BoardKeys, MoveByClickingIsAPreferenceOffAtFirstAndTheSettingsKeepIt)
{
    TwoPeople();
    Form->SpeedButton1->click();
    EXPECT_FALSE(Board().ClickToMove());
    // Off: a click is the drag that ended without a move.
    Click(Square::E2);
    EXPECT_EQ(Status().text(), QStringLiteral("Not move allowed!"));

    bool seen = false;
    QTimer::singleShot(0, Form.get(), [&] {
        auto* dialog = dynamic_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        ASSERT_NE(dialog->MoveByClicking, nullptr);
        EXPECT_EQ(dialog->MoveByClicking->text(), QStringLiteral("Move by clicking"));
        EXPECT_FALSE(dialog->MoveByClicking->isChecked());
        dialog->MoveByClicking->setChecked(true);
        dialog->OkButton->click();
    });
    std::unique_ptr<QMenu> menu(Form->CreateGameMenu());
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Pr&eferences\u2026")) a->trigger();
    menu.reset();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(Board().ClickToMove());

    // On: two clicks play the move through the same answers as a drop.
    Status().setText(QStringLiteral("game in process"));
    Click(Square::E2);
    EXPECT_EQ(Status().text(), QStringLiteral("game in process")) << "a piece picked up";
    Click(Square::E4);
    EXPECT_EQ(Board().BoardChars()[size_t(Num(Square::E4))], 'P');
    EXPECT_EQ(Form->ListBox1->count(), 1);

    ASSERT_FALSE(Form->WriteSettings().has_value());
    QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("\nClique=1\n")) << text.toStdString();
    ini.close();
    Form.reset();
    MakeForm();
    EXPECT_TRUE(Board().ClickToMove());
}

TEST_F(BoardKeys, AGamePlayedWithTheKeysKeepsThemOnTheBoard)
{
    TwoPeople();
    Key(Qt::Key_Return); // Play
    ASSERT_EQ(Focus(), "ChessBrd1");
    EXPECT_TRUE(Board().KeyboardCursorShown());

    // The move being typed is in the status line; Escape gives the line back.
    Type("e4");
    EXPECT_EQ(Status().text(), QStringLiteral("Move: e4"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Status().text(), QStringLiteral("game in process"));
    EXPECT_EQ(Position(), std::string(StartPositionText));

    Type("e4");
    Key(Qt::Key_Return);
    EXPECT_EQ(Board().BoardChars()[size_t(Num(Square::E4))], 'P');
    // The list shows the move and the keys stay where the game is played.
    EXPECT_EQ(Form->ListBox1->count(), 1);
    ASSERT_EQ(Form->ListBox1->selectedItems().size(), 1);
    EXPECT_EQ(Form->ListBox1->selectedItems()[0], Form->ListBox1->item(0));
    EXPECT_EQ(Focus(), "ChessBrd1");
    EXPECT_TRUE(Status().text().isEmpty());

    // Black by the cursor: from e2 up to e7, pick it up, down to e5, put it down.
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    EXPECT_EQ(Board().BoardChars()[size_t(Num(Square::E5))], 'p');
    EXPECT_EQ(Focus(), "ChessBrd1");

    // A refused move says so, shortly on the screen and fully to a screen reader.
    Type("Ke3");
    Key(Qt::Key_Return);
    EXPECT_EQ(Status().text(), QStringLiteral("Not legal: Ke3"));
    EXPECT_TRUE(Status().accessibleName().startsWith(QStringLiteral("Ke3 is not legal: ")))
        << Status().accessibleName().toStdString();
    EXPECT_GT(Status().accessibleName().size(), QStringLiteral("Ke3 is not legal: ").size());
    EXPECT_EQ(Board().BoardChars()[size_t(Num(Square::E1))], 'K');
}

TEST_F(BoardKeys, PlayFromTheMouseLeavesTheCursorHiddenAndTheListTakesTheKeysAfterAMove)
{
    TwoPeople();
    QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(Focus(), "ChessBrd1") << "typed moves work all the same";
    EXPECT_FALSE(Board().KeyboardCursorShown());
    const QPoint e2 = Centre(Board(), Square::E2), e4 = Centre(Board(), Square::E4);
    Press(&Board(), e2);
    MoveTo(&Board(), e2 + QPoint(0, -20));
    MoveTo(&Board(), e4);
    Release(&Board(), e4);
    ASSERT_EQ(Board().BoardChars()[size_t(Num(Square::E4))], 'P');
    EXPECT_EQ(Focus(), "ListBox1");
}

TEST_F(BoardKeys, NoKeyReachesTheBoardWhileAPanelIsUp)
{
    // At start-up the players panel is up: Return plays, it picks up no piece.
    TwoPeople();
    EXPECT_EQ(Board().focusPolicy(), Qt::NoFocus);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Form->Panel3->isVisibleTo(Form.get()));
    EXPECT_EQ(Board().Selected(), Square::None);
    EXPECT_EQ(Board().focusPolicy(), Qt::StrongFocus);
    // The options panel: Escape closes it, and the board has the keys again after.
    Form->SpeedButton15->click();
    EXPECT_FALSE(Board().hasFocus());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form->PanelOpc->isVisibleTo(Form.get()));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), "ChessBrd1");
}

TEST_F(BoardKeys, EachSkinTintsThePieceInHandInItsOwnColour)
{
    std::vector<QRgb> tints;
    for (int skin = 0; skin < 4; ++skin) {
        ASSERT_FALSE(Form->AplicaSkin(skin).has_value());
        const QColor c = Board().SelectionColor();
        EXPECT_GT(c.alpha(), 60) << skin;
        EXPECT_LT(c.alpha(), 220) << skin << ": the square shows through";
        tints.push_back(c.rgba());
    }
    std::sort(tints.begin(), tints.end());
    EXPECT_EQ(std::unique(tints.begin(), tints.end()), tints.end());
}

} // namespace
} // namespace quorvane::test
