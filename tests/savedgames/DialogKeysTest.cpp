// The two dialogs from the keyboard, as every desktop dialog is worked: the arrow keys choose a
// line (the open dialog's preview follows and its Open and Delete wake up), Return does what a
// double click does, Escape cancels, and a button reached with Tab takes Return for itself.
// Keys go through the window system's path (QTest on the dialog's window).
#include "SavedGamesSupport.h"
#include "savedgames/DialogLists.h"
#include "support/BoardTestSupport.h"

#include <QApplication>
#include <QTest>

#include <ostream>

namespace quorvane::test {
namespace {

// Three positions told apart by one square each.
const std::string FirstText = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBN ";
const std::string SecondText = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKB R";
const std::string ThirdText = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQK NR";

class DialogKeys : public SavedGamesFixture {
protected:
    void ShowActive(QDialog& d)
    {
        d.setResult(0);
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    void Key(QDialog& d, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(d.windowHandle(), key, mods);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Open.hide();
        Save.hide();
        EXPECT_TRUE(Errors.empty());
    }

    // Three games in slots 0, 2 and 5, and a game of two moves on the main board.
    void SaveThree()
    {
        ASSERT_FALSE(Games.Save(0, QStringLiteral("First"), FirstText));
        ASSERT_FALSE(Games.Save(2, QStringLiteral("Second"), SecondText));
        ASSERT_FALSE(Games.Save(5, QStringLiteral("Third"), ThirdText));
        ASSERT_TRUE(Board->MakeMove(Square::E2, Square::E4));
        ASSERT_TRUE(Board->MakeMove(Square::E7, Square::E5));
        MoveList.addItem(QStringLiteral("1. E2-E4"));
    }
    bool OpenAndDeleteEnabled() const
    {
        return Open.SpeedButton1->isEnabled() && Open.SpeedButton3->isEnabled();
    }
};

TEST_F(DialogKeys, ArrowKeysChooseAGameAndThePreviewFollows)
{
    SaveThree();
    ShowActive(Open);
    EXPECT_EQ(QApplication::focusWidget(), Open.ListBox1) << "the list has the keys";
    EXPECT_FALSE(Open.SpeedButton1->isEnabled());
    const struct {
        Qt::Key Key;
        int Row;
        const std::string& Preview;
    } steps[] = { { Qt::Key_Down, 0, FirstText }, { Qt::Key_Down, 1, SecondText },
        { Qt::Key_Down, 2, ThirdText }, { Qt::Key_Down, 2, ThirdText },
        { Qt::Key_Up, 1, SecondText }, { Qt::Key_Home, 0, FirstText },
        { Qt::Key_End, 2, ThirdText } };
    for (const auto& step : steps) {
        Key(Open, step.Key);
        EXPECT_EQ(ChosenRow(Open.ListBox1), step.Row) << "after key " << step.Key;
        EXPECT_EQ(Open.ChessBrd1->Position(), step.Preview) << "after key " << step.Key;
        EXPECT_TRUE(OpenAndDeleteEnabled());
    }
    EXPECT_EQ(Board->CurrentMove(), 2) << "choosing opened nothing";
    EXPECT_TRUE(Open.isVisible());
}

struct OpenKey {
    const char* Name;
    Qt::Key Key;
};
void PrintTo(const OpenKey& k, std::ostream* os) { *os << k.Name; }

class OpenDialogKey : public DialogKeys, public ::testing::WithParamInterface<OpenKey> { };

TEST_P(OpenDialogKey, OpensTheChosenGameAsADoubleClick)
{
    SaveThree();
    ShowActive(Open);
    Key(Open, Qt::Key_Down);
    Key(Open, Qt::Key_Down);
    Key(Open, GetParam().Key);
    EXPECT_TRUE(Opened());
    EXPECT_FALSE(Open.isVisible());
    EXPECT_EQ(Board->Position(), SecondText);
    EXPECT_EQ(Board->CurrentMove(), 1) << "a game from its start";
    EXPECT_TRUE(Board->WhiteToMove());
    EXPECT_EQ(MoveList.count(), 0);
}

const OpenKey OpenKeys[] = { { "Return", Qt::Key_Return }, { "Enter", Qt::Key_Enter } };
INSTANTIATE_TEST_SUITE_P(Dialogs, OpenDialogKey, ::testing::ValuesIn(OpenKeys),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DialogKeys, OpenDialogReturnWithNothingChosenEscapeAndTheButtonsReached)
{
    SaveThree();
    const std::string played = Board->Position();
    ShowActive(Open);
    // Nothing chosen: Open is off, so Return does nothing.
    Key(Open, Qt::Key_Return);
    EXPECT_TRUE(Open.isVisible());
    EXPECT_EQ(Board->Position(), played);

    // Tab to Cancel: Return takes that button, not Open.
    Key(Open, Qt::Key_Down);
    Open.SpeedButton2->setFocus(Qt::TabFocusReason);
    Key(Open, Qt::Key_Return);
    EXPECT_FALSE(Open.isVisible());
    EXPECT_FALSE(Opened());
    EXPECT_EQ(Board->Position(), played);

    // Tab to Delete: Return deletes the chosen game, and the list is filled again. The keys are
    // in the list again, though Cancel had them when the dialog closed.
    ShowActive(Open);
    EXPECT_EQ(QApplication::focusWidget(), Open.ListBox1);
    Key(Open, Qt::Key_Down);
    Open.SpeedButton3->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), Open.SpeedButton3);
    Key(Open, Qt::Key_Return);
    EXPECT_EQ(Lines(Open.ListBox1), QStringList({ "Second", "Third" }));
    EXPECT_FALSE(Games.PositionOf(QStringLiteral("First")));
    EXPECT_TRUE(Open.isVisible());

    // Escape is Cancel.
    Open.ListBox1->setFocus(Qt::TabFocusReason);
    Key(Open, Qt::Key_Down);
    Key(Open, Qt::Key_Escape);
    EXPECT_FALSE(Open.isVisible());
    EXPECT_FALSE(Opened());
    EXPECT_EQ(Board->Position(), played);
}

struct SaveKey {
    const char* Name;
    Qt::Key Key;
    int Downs; // arrow presses before the key: the slot chosen is Downs - 1
    std::vector<std::optional<QString>> Answers;
    bool Closes;
    QByteArray InFile; // a line the file then holds ("" for a file left untouched)
};
void PrintTo(const SaveKey& k, std::ostream* os) { *os << k.Name; }

class SaveDialogKey : public DialogKeys, public ::testing::WithParamInterface<SaveKey> { };

TEST_P(SaveDialogKey, SavesIntoTheChosenSlotAsADoubleClick)
{
    const SaveKey& k = GetParam();
    ASSERT_TRUE(Board->MakeMove(Square::E2, Square::E4));
    ShowActive(Save);
    EXPECT_EQ(QApplication::focusWidget(), Save.ListBox1) << "the list has the keys";
    for (int i = 0; i < k.Downs; ++i)
        Key(Save, Qt::Key_Down);
    Answers.assign(k.Answers.begin(), k.Answers.end());
    const QByteArray before = Slurp(Path);
    Key(Save, k.Key);
    EXPECT_EQ(Save.isVisible(), !k.Closes);
    EXPECT_EQ(Save.result() == QDialog::Accepted, k.Closes);
    if (k.Downs > 0) {
        EXPECT_EQ(Proposed, std::vector<QString> { QStringLiteral("Game%1").arg(k.Downs) })
            << "the query proposes the chosen slot's title";
    } else {
        EXPECT_TRUE(Proposed.empty()) << "no slot chosen, no query";
    }
    if (k.InFile.isEmpty()) {
        EXPECT_EQ(Slurp(Path), before);
    } else {
        EXPECT_TRUE(Slurp(Path).contains(k.InFile)) << Slurp(Path).toStdString();
        EXPECT_EQ(Games.PositionOf(QStringLiteral("Kept")), Board->Position());
    }
}

const SaveKey SaveKeys[] = {
    { "ReturnSavesIntoTheSecondSlot", Qt::Key_Return, 2, { QStringLiteral("Kept") }, true,
        "Game1=Kept" },
    { "EnterSavesIntoTheFirstSlot", Qt::Key_Enter, 1, { QStringLiteral("Kept") }, true,
        "Game0=Kept" },
    { "ReturnThenCancelInTheQueryKeepsTheDialog", Qt::Key_Return, 3, { std::nullopt }, false, "" },
    { "ReturnWithNoSlotChosenDoesNothing", Qt::Key_Return, 0, {}, false, "" },
};
INSTANTIATE_TEST_SUITE_P(Dialogs, SaveDialogKey, ::testing::ValuesIn(SaveKeys),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DialogKeys, SaveDialogEscapeAndCancelReached)
{
    ShowActive(Save);
    Key(Save, Qt::Key_Down);
    Key(Save, Qt::Key_Escape);
    EXPECT_FALSE(Save.isVisible());
    EXPECT_EQ(Save.result(), QDialog::Rejected);
    ShowActive(Save);
    Key(Save, Qt::Key_Down);
    Save.SpeedButton2->setFocus(Qt::TabFocusReason);
    Key(Save, Qt::Key_Return);
    EXPECT_FALSE(Save.isVisible());
    EXPECT_TRUE(Proposed.empty()) << "Return pressed Cancel, not Save";
    EXPECT_EQ(Slurp(Path), QByteArray("<missing>"));
}

} // namespace
} // namespace quorvane::test
