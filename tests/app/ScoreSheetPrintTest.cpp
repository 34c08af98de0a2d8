// Printing the game as a score sheet: the sheet a game gives (its tags, its date in words, its
// moves in standard notation numbered from its start position), and the window's Print with the
// option "Print a score sheet" on and off, with a recording print service.
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "app/ScoreSheetGame.h"
#include "chess/Pgn.h"
#include "support/ProgramFolder.h"
#include "support/TestBoards.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace quorvane::test {
namespace {

// What a sheet holds, on one line, as a failure shows it.
std::string Described(const TScoreSheet& s)
{
    // The first five texts are filled in by one call, and the later calls each take the lowest
    // number left. %6 and %7 stand together, so move 41 with Black to start reads "41...".
    return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6%7 | %8")
        .arg(s.Title, s.White, s.Black, s.Date, s.Result)
        .arg(s.FirstMoveNumber)
        .arg(s.BlackMovesFirst ? QStringLiteral("...") : QString(), s.Moves.join(' '))
        .toStdString();
}

struct SheetOfCase {
    const char* Name;
    const char* Pgn;
    // Title | White | Black | Date | Result | first move ("..." when Black's) | moves; "<DATE>"
    // stands for the date the test's locale writes.
    const char* Sheet;
    // Left invalid by cases without a full date; their expected text is then used as written.
    QDate Date = {};
};
void PrintTo(const SheetOfCase& c, std::ostream* os) { *os << c.Name; }

class SheetOfGame : public testing::TestWithParam<SheetOfCase> { };

TEST_P(SheetOfGame, HoldsTheTagsAndTheMovesInStandardNotation)
{
    PgnGame game;
    const auto error = ReadPgn(GetParam().Pgn, game);
    // Stops at a game that cannot be read and names the reader's reason, rather than comparing the
    // sheet of a half-filled game.
    ASSERT_FALSE(error) << error->Message;
    QString expected = QString::fromUtf8(GetParam().Sheet);
    // The long form of a date depends on the locale of the machine, so it is made at run time and
    // put in place of the mark.
    if (GetParam().Date.isValid())
        expected.replace(
            QStringLiteral("<DATE>"), QLocale().toString(GetParam().Date, QLocale::LongFormat));
    EXPECT_EQ(Described(ScoreSheetOf(game)), expected.toStdString());
}

// "?" in a name or date gives a blank, while a missing or unknown event becomes "Casual game", and
// a date with only its year keeps "2026". In the last case the rook checks along the first rank,
// Rf1+, then along the second, Rf2+. b7b8q becomes b8=Q+ because Black's king has gone to g8, on
// the new queen's rank.
INSTANTIATE_TEST_SUITE_P(Games, SheetOfGame,
    testing::Values(
        SheetOfCase { "TagsAndChecksAndMate",
            "[Event \"Club championship\"]\n[Date \"2027.01.05\"]\n[White \"Ashworth, Clara\"]\n"
            "[Black \"Okonkwo, Daniel\"]\n[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1",
            "Club championship | Ashworth, Clara | Okonkwo, Daniel | <DATE> | 0-1 | 1 | f3 e5 "
            "g4 Qh4#",
            QDate(2027, 1, 5) },
        SheetOfCase { "UnknownTagsLeftBlank",
            "[Event \"?\"]\n[Date \"????.??.??\"]\n[White \"?\"]\n[Black \"?\"]\n\n"
            "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. O-O *",
            "Casual game |  |  |  | * | 1 | e4 e5 Nf3 Nc6 Bc4 Nf6 O-O" },
        SheetOfCase { "NoTagsAtAll", "1. d4 *", "Casual game |  |  |  | * | 1 | d4" },
        SheetOfCase { "OnlyTheYearKnown", "[Date \"2026.??.??\"]\n\n1. d4 *",
            "Casual game |  |  | 2026 | * | 1 | d4" },
        // Set up from a position with Black to move at move 41: checks, a promotion that checks,
        // moves read in long notation written back in SAN.
        SheetOfCase { "BlackFirstFromAPosition",
            "[White \"Player\"]\n[Black \"Player\"]\n[SetUp \"1\"]\n"
            "[FEN \"7k/1P6/8/8/8/8/5r2/K7 b - - 0 41\"]\n\n41... f2f1 42. a1a2 Rf2 43. Ka3 Kg8 44. "
            "b7b8q *",
            "Casual game | Player | Player |  | * | 41... | Rf1+ Ka2 Rf2+ Ka3 Kg8 b8=Q+" }),
    [](const auto& info) { return std::string(info.param.Name); });

// Takes both kinds of print job and keeps what it was given. Each job is finished inside the call
// by `done`, so a test can look at the outcome right after the click.
struct RecordingPrinter : TPrintService {
    int LineJobs = 0;
    std::vector<TScoreSheet> Sheets;
    QString Title;
    // Handed to `done` by every job: empty means printed, a text is the reason for the refusal.
    std::optional<QString> Error;
    void PrintLines(const QStringList&, const QString& title, TPrintDone done) override
    {
        ++LineJobs;
        Title = title;
        done(Error);
    }
    void PrintScoreSheet(const TScoreSheet& sheet, const QString& title, TPrintDone done) override
    {
        // A copy is kept, so the sheets stay readable after the click and those of several jobs
        // can be compared.
        Sheets.push_back(sheet);
        Title = title;
        done(Error);
    }
};

class SheetPrint : public testing::Test {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;
    // Not owned: the window holds the service. MakeForm sets the pointer again for each new
    // window, and it must not be used between Form.reset() and that call.
    RecordingPrinter* Printer = nullptr;
    QStringList Errors;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        MakeForm();
    }
    void MakeForm()
    {
        TForm1Setup setup;
        setup.ShowError = [this](const QString& m) { Errors << m; };
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        auto printer = std::make_unique<RecordingPrinter>();
        // Taken before the move below, which leaves `printer` null.
        Printer = printer.get();
        setup.Print = std::move(printer);
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
    }
    void TearDown() override
    {
        // The board may be gone with a closed window; otherwise it is stopped before the window is
        // destroyed.
        if (Form->ChessBrd1) Form->ChessBrd1->StopThinking();
    }
    TChessBrd& Board() { return *Form->ChessBrd1; }
    // Takes moves of four characters with one blank between them, and starts a new game first.
    void PlayTwoPeople(const std::string& moves)
    {
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->SpeedButton1Click();
        // Steps by five, four characters and the blank. "e2e4 e7e5" has 9: i = 0 and i = 5 are
        // read, as 5 + 4 <= 9, and 10 ends it. An empty string gives no pass at all.
        for (size_t i = 0; i + 4 <= moves.size(); i += 5)
            ASSERT_TRUE(Board().MakeMove(Sq(moves.substr(i, 2)), Sq(moves.substr(i + 2, 2))))
                << moves.substr(i, 4);
    }
};

TEST_F(SheetPrint, OffAtFirstPrintIsTheMoveListsLines)
{
    EXPECT_FALSE(Form->PrintsScoreSheet());
    PlayTwoPeople("e2e4 e7e5");
    // The same click prints in both modes; only the option decides which method of the service is
    // called.
    Form->SpeedButton9Click();
    EXPECT_EQ(Printer->LineJobs, 1);
    EXPECT_TRUE(Printer->Sheets.empty());
}

TEST_F(SheetPrint, OnPrintSendsTheWholeGameAsASheetWhereverTheBoardStands)
{
    Form->SetPrintsScoreSheet(true);
    // The last move takes on f7 with check, so the sheet must show both the capture and the check
    // sign, Bxf7+.
    PlayTwoPeople("e2e4 e7e5 f1c4 b8c6 c4f7");
    Form->SpeedButton5Click(); // nothing ahead: no change
    Form->SpeedButton4Click(); // one step back: the sheet still holds the whole game
    Form->SpeedButton9Click();
    EXPECT_EQ(Printer->LineJobs, 0);
    // Fatal, because the sheet is read by index below.
    ASSERT_EQ(Printer->Sheets.size(), 1u);
    // A game played here is dated today, so the expected text is made from the current date in the
    // locale's long form.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    EXPECT_EQ(Described(Printer->Sheets[0]),
        ("Casual game | Player | Player | " + today + " | * | 1 | e4 e5 Bc4 Nc6 Bxf7+")
            .toStdString());
    EXPECT_TRUE(Printer->Title.startsWith(QStringLiteral("Quorvane - ")));
    // The hidden text box that holds the lines to print is filled as ever.
    EXPECT_EQ(Form->RichEdit1->toPlainText().count(QLatin1Char('\n')) + 1, Form->ListBox1->count());
    EXPECT_TRUE(Errors.isEmpty());

    // A job the print service refuses is told as for the lines.
    Printer->Error = QStringLiteral("The printer \"PDF\" is not accepting jobs.");
    Form->SpeedButton9Click();
    // Errors was empty just above, so this also shows that the refusal was told exactly once.
    EXPECT_EQ(Errors, QStringList({ *Printer->Error }));
}

TEST_F(SheetPrint, TheResultIsTheGamesEndOnTheBoardOrOffIt)
{
    Form->SetPrintsScoreSheet(true);
    // 1. f3 e5 2. g4 Qh4# is mate, so this 0-1 comes from the position on the board.
    PlayTwoPeople("f2f3 e7e5 g2g4 d8h4");
    Form->SpeedButton9Click();
    ASSERT_EQ(Printer->Sheets.size(), 1u);
    EXPECT_EQ(Printer->Sheets[0].Result, QStringLiteral("0-1"));
    EXPECT_EQ(Printer->Sheets[0].Moves.last(), QStringLiteral("Qh4#"));

    Form->SpeedButton14Click(); // restart
    // After 1. e4 alone the game is not over on the board, so the 1-0 below can come only from the
    // resignation.
    ASSERT_TRUE(Board().MakeMove(Sq("e2"), Sq("e4")));
    Form->EndGameBy(QStringLiteral("1-0"), QStringLiteral("Black resigns"));
    Form->SpeedButton9Click();
    // The recorder keeps the first sheet, so the second job is at index 1. Its single move shows
    // that the restart cleared the mated game.
    ASSERT_EQ(Printer->Sheets.size(), 2u);
    EXPECT_EQ(Printer->Sheets[1].Result, QStringLiteral("1-0"));
    EXPECT_EQ(Printer->Sheets[1].Moves, QStringList({ QStringLiteral("e4") }));
}

TEST_F(SheetPrint, APastedGameFromAPositionKeepsItsMoveNumbers)
{
    Form->SetPrintsScoreSheet(true);
    // No moves are played; the call only makes both sides people, so that no computer reply is
    // added to the loaded game.
    PlayTwoPeople("");
    ASSERT_FALSE(Form->LoadGameText(
        QStringLiteral("[SetUp \"1\"]\n[FEN \"7k/1P6/8/8/8/8/5r2/K7 b - - 0 41\"]\n\n"
                       "41... Rf1+ 42. Ka2 *")));
    Form->SpeedButton9Click();
    ASSERT_EQ(Printer->Sheets.size(), 1u);
    // The number comes from the FEN's last field and the side from its "b". Counted from the moves
    // alone, the sheet would begin at 1 with White.
    EXPECT_EQ(Printer->Sheets[0].FirstMoveNumber, 41);
    EXPECT_TRUE(Printer->Sheets[0].BlackMovesFirst);
    EXPECT_EQ(Printer->Sheets[0].Moves.join(' '), QStringLiteral("Rf1+ Ka2"));
}

TEST_F(SheetPrint, PreferencesTurnItOnAndTheSettingsKeepIt)
{
    bool seen = false;
    // Has to be queued before ShowPreferences, which returns only after the click on OK inside
    // this lambda.
    QTimer::singleShot(0, Form.get(), [&] {
        auto* dialog = dynamic_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        ASSERT_NE(dialog->PrintScoreSheet, nullptr);
        EXPECT_EQ(dialog->PrintScoreSheet->text(), QStringLiteral("Print a score sheet"));
        EXPECT_FALSE(dialog->PrintScoreSheet->isChecked());
        // Its line lies inside the dialog, above OK.
        EXPECT_TRUE(dialog->rect().contains(dialog->PrintScoreSheet->geometry()));
        // The option's lower edge is above the button's upper edge, so the two do not overlap.
        EXPECT_LT(dialog->PrintScoreSheet->geometry().bottom(), dialog->OkButton->geometry().top());
        dialog->PrintScoreSheet->setChecked(true);
        dialog->OkButton->click();
    });
    Form->ShowPreferences();
    EXPECT_TRUE(seen);
    // Read from the window, not the dialog: OK has to carry the choice over before anything is
    // saved.
    EXPECT_TRUE(Form->PrintsScoreSheet());
    EXPECT_FALSE(Form->AskBeforeEnding()) << "one option, not the other";
    ASSERT_FALSE(Form->WriteSettings().has_value());
    QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // The option left off is written as well, as an explicit 0.
    EXPECT_TRUE(text.contains("\nConfirmar=0\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nPlanilha=1\n")) << text.toStdString();
    ini.close();
    // The old window is gone before the new one reads the file, so the value can come only from
    // the settings.
    Form.reset();
    MakeForm();
    EXPECT_TRUE(Form->PrintsScoreSheet());
}

// Only "1" turns it on, as for the other options added after the nine.
TEST_F(SheetPrint, TheSettingIsOnOnlyWhenOne)
{
    for (const char* value : { "1", "0", "yes", "" }) {
        // The file is written while the previous window still exists, and only then is that window
        // replaced by one that reads the new value.
        QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[Config]\nPlanilha=") + value + "\n");
        ini.close();
        Form.reset();
        MakeForm();
        // The expected value is worked out from the text itself: true for "1" and false for the
        // other three.
        EXPECT_EQ(Form->PrintsScoreSheet(), std::string(value) == "1") << value;
        // An odd value is taken as off without an error being shown.
        EXPECT_TRUE(Errors.isEmpty()) << value;
    }
}

} // namespace
} // namespace quorvane::test
