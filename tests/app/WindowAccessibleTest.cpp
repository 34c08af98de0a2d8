// The game window for screen readers: every move told once by the status line, and a clock
// that does not speak every second.
#include "app/MainWindow.h"
#include "support/AccessibilityRecorder.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quorvane::test {
namespace {

class WindowAccessible : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TForm1Setup setup;
        setup.ShowError = [](const QString&) {};
        setup.ProgramFolder = MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
        Form->show();
        // Both players people: nothing moves by itself.
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->SpeedButton1Click();
    }

    void Move(const char* from, const char* to)
    {
        ASSERT_TRUE(Form->ChessBrd1->MakeMove(Sq(from), Sq(to))) << from << to;
    }
};

QString Str(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST_F(WindowAccessible, EveryMoveIsToldOnceByTheStatusLine)
{
    TAccessibilityRecorder recorder;
    ASSERT_TRUE(TAccessibilityRecorder::On());
    QLabel* status = Form->Label1;
    const struct {
        const char* From;
        const char* To;
        const char* Heard;
    } game[] = {
        { "e2", "e4", "White: pawn e2 to e4" },
        { "e7", "e5", "Black: pawn e7 to e5" },
        { "f1", "c4", "White: bishop f1 to c4" },
        { "b8", "c6", "Black: knight b8 to c6" },
        { "d1", "h5", "White: queen d1 to h5" },
        { "g8", "f6", "Black: knight g8 to f6" },
        { "h5", "f7", "White: queen h5 takes f7, checkmate. White wins." },
    };
    for (const auto& m : game) {
        recorder.Events.clear();
        Move(m.From, m.To);
        // The status line's own texts ("Check!", "Checkmate!") do not speak a second time.
        EXPECT_EQ(recorder.NameChanges(status), std::vector<QString> { Str(m.Heard) }) << m.Heard;
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(status);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(QAccessible::Name), Str(m.Heard));
    }
    // Taken back and played again, the same move is told again.
    Form->SpeedButton4Click();
    recorder.Events.clear();
    Move("h5", "f7");
    EXPECT_EQ(recorder.NameChanges(status),
        std::vector<QString> { Str("White: queen h5 takes f7, checkmate. White wins.") });
}

TEST_F(WindowAccessible, TheClockTicksWithoutSpeaking)
{
    TAccessibilityRecorder recorder;
    ASSERT_TRUE(TAccessibilityRecorder::On());
    QLabel* clock = Form->Label4;
    Form->Timer1Timer();
    clock->setText(QStringLiteral("Hs.: 23:59:59"));
    Form->Timer1Timer();
    EXPECT_TRUE(recorder.NameChanges(clock).empty());
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(clock);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(QAccessible::Name), Str("Clock"));
    // On screen it still ticks.
    EXPECT_TRUE(clock->text().startsWith(QStringLiteral("Hs.: ")));
    EXPECT_NE(clock->text(), QStringLiteral("Hs.: 23:59:59"));
}

// What a screen reader calls the controls whose own text does not name them: a list box reads its
// choice, and is named by the label or the group box that labels it; the move list by what it
// lists.
TEST_F(WindowAccessible, ListBoxesAreLabelledAndTheMoveListNamed)
{
    const struct {
        QComboBox* Control;
        const char* Label;
    } boxes[] = {
        { Form->ComboBox2, "Black" },
        { Form->ComboBox1, "White" },
        { Form->ComboBox4, "Difficulty: " },
        { Form->ComboBox5, "Skin:" },
    };
    for (const auto& box : boxes) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box.Control);
        ASSERT_NE(face, nullptr) << box.Label;
        EXPECT_EQ(face->role(), QAccessible::ComboBox) << box.Label;
        EXPECT_EQ(face->text(QAccessible::Value), box.Control->currentText());
        QStringList labels;
        for (const auto& [other, relation] : face->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        EXPECT_TRUE(labels.contains(Str(box.Label)))
            << box.Label << " among " << labels.join(QLatin1Char('|')).toStdString();
    }
    QAccessibleInterface* moves = QAccessible::queryAccessibleInterface(Form->ListBox1);
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->role(), QAccessible::List);
    EXPECT_EQ(moves->text(QAccessible::Name), QStringLiteral("Move list"));
    for (QWidget* sign :
        { static_cast<QWidget*>(Form->SpeedButton6), static_cast<QWidget*>(Form->SpeedButton7) }) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(sign);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), sign->toolTip());
    }
}

} // namespace quorvane::test
