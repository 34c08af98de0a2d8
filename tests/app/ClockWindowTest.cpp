// The game clocks in the window, on a time the tests move by hand: "Time control..." and its
// settings key, the clock line with both players' times, which clock runs (a person's from the
// first move, the computer's while it thinks), the increment, the times a step back gives back,
// flags falling (and the draw when the other side cannot mate), the computer never losing on
// time, the ticks, and the clocks in the game's PGN.
#include "app/MainWindow.h"
#include "app/TimeControlDialog.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

using Calls = std::vector<std::string>;

struct RecordingSound : TSoundService {
    Calls* Log;
    std::function<void()>* WhilePlaying;
    RecordingSound(Calls* log, std::function<void()>* whilePlaying)
        : Log(log)
        , WhilePlaying(whilePlaying)
    {
    }
    void PlaySync(const QString& path) override
    {
        if (*WhilePlaying) (*WhilePlaying)();
        Log->push_back("sync " + QFileInfo(path).fileName().toStdString());
    }
    void PlayAsync(const QString& path) override
    {
        Log->push_back("async " + QFileInfo(path).fileName().toStdString());
    }
};

const QString King = QStringLiteral("\u2654");
const QString BlackKing = QStringLiteral("\u265A");
const QString Mark = QStringLiteral("\u25B8");

// The clock line for two faces, the running one marked.
QString Line(const char* white, const char* black, TClockSide running)
{
    return (running == TClockSide::White ? Mark : QString()) + King + QLatin1Char(' ')
        + QLatin1String(white) + QStringLiteral("  ")
        + (running == TClockSide::Black ? Mark : QString()) + BlackKing + QLatin1Char(' ')
        + QLatin1String(black);
}

class Clocks : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;
    std::int64_t Now = 100000;
    Calls Sounds;
    // What happens while the move sound plays (the window waits for it).
    std::function<void()> WhileMoveSound;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        MakeForm();
    }
    void TearDown() override
    {
        if (Form->ChessBrd1) Form->ChessBrd1->StopThinking();
    }
    void MakeForm()
    {
        TForm1Setup setup;
        setup.ShowError = [](const QString&) {};
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        setup.Sound = std::make_unique<RecordingSound>(&Sounds, &WhileMoveSound);
        setup.ClockNow = [this] { return Now; };
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
    }

    TChessBrd& Board() { return *Form->ChessBrd1; }
    QString ClockLine() const { return Form->Label4->text(); }
    TClockSide Running() const { return Form->GameClock()->Running(); }

    // A game of two people (or against the computer at Novice) with this clock.
    void Start(
        std::optional<TTimeControl> control, bool computerWhite = false, bool computerBlack = false)
    {
        Form->SetTimeControl(control);
        Form->ComboBox1->setCurrentIndex(computerWhite ? 1 : 0);
        Form->ComboBox2->setCurrentIndex(computerBlack ? 1 : 0);
        Form->ComboBox4->setCurrentIndex(0);
        Form->SpeedButton1Click();
    }
    // Plays the moves ("e2e4 e7e5"), each after the given thinking time.
    void Play(const std::string& moves, std::int64_t thinkMs = 0)
    {
        for (size_t i = 0; i + 4 <= moves.size(); i += 5) {
            Now += thinkMs;
            ASSERT_TRUE(Board().MakeMove(Sq(moves.substr(i, 2)), Sq(moves.substr(i + 2, 2))))
                << moves.substr(i, 4);
        }
    }
    void Tick(std::int64_t ms)
    {
        Now += ms;
        Form->ClockTick();
    }

    QAction* MenuEntry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    // Opens "Time control..." from the game menu and lets act work the dialog.
    void WorkTimeControlDialog(const std::function<void(TTimeControlDialog&)>& act)
    {
        bool seen = false;
        QTimer::singleShot(0, Form.get(), [&] {
            auto* dialog = dynamic_cast<TTimeControlDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            act(*dialog);
        });
        std::unique_ptr<QMenu> menu(Form->CreateGameMenu());
        QAction* entry = MenuEntry(menu.get(), QStringLiteral("Ti&me control\u2026"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
        EXPECT_TRUE(seen);
    }
    QString SettingsText()
    {
        QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
        if (!ini.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(ini.readAll());
    }
};

// ---- The time control dialog -----------------------------------------------------------------

struct DialogRow {
    const char* Name;
    std::optional<TTimeControl> Before;
    std::function<void(TTimeControlDialog&)> Act;
    std::optional<TTimeControl> After;
    const char* Key; // the settings line written
};
void PrintTo(const DialogRow& r, std::ostream* os) { *os << r.Name; }

class TimeControlDialog : public Clocks, public ::testing::WithParamInterface<DialogRow> { };

TEST_P(TimeControlDialog, SetsTheNextGamesClockAndTheSettingsKeepIt)
{
    const DialogRow& r = GetParam();
    Form->SetTimeControl(r.Before);
    WorkTimeControlDialog(r.Act);
    EXPECT_EQ(Form->TimeControl(), r.After);
    // Only the next game has it: the clock line is still the time of day.
    EXPECT_TRUE(ClockLine().isEmpty() || ClockLine().startsWith(QStringLiteral("Hs.: ")));
    EXPECT_EQ(Form->GameClock(), nullptr);

    ASSERT_FALSE(Form->WriteSettings().has_value());
    EXPECT_TRUE(SettingsText().contains(QLatin1String(r.Key))) << SettingsText().toStdString();
    Form.reset();
    MakeForm();
    EXPECT_EQ(Form->TimeControl(), r.After);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimeControlDialog,
    ::testing::Values(DialogRow { "APreset", std::nullopt,
                          [](TTimeControlDialog& d) {
                              EXPECT_TRUE(d.NoClock->isChecked()); // none at first
                              EXPECT_FALSE(d.OtherMinutes->isEnabled());
                              d.Presets[1]->click(); // 3+2
                              d.OkButton->click();
                          },
                          TTimeControl { 180000, 2000 }, "Relogio=180+2\n" },
        DialogRow { "AnyOtherTime", std::nullopt,
            [](TTimeControlDialog& d) {
                d.Other->click();
                EXPECT_TRUE(d.OtherMinutes->isEnabled());
                d.OtherMinutes->setValue(0);
                d.OtherSeconds->setValue(0);
                EXPECT_FALSE(d.OkButton->isEnabled()); // no time at all is no clock
                d.OtherSeconds->setValue(45);
                d.OtherIncrement->setValue(1);
                d.OkButton->click();
            },
            TTimeControl { 45000, 1000 }, "Relogio=45+1\n" },
        DialogRow { "ShowsAnOtherTimeInItsFields", TTimeControl { 425000, 7000 },
            [](TTimeControlDialog& d) {
                EXPECT_TRUE(d.Other->isChecked());
                EXPECT_EQ(d.OtherMinutes->value(), 7);
                EXPECT_EQ(d.OtherSeconds->value(), 5);
                EXPECT_EQ(d.OtherIncrement->value(), 7);
                d.OkButton->click();
            },
            TTimeControl { 425000, 7000 }, "Relogio=425+7\n" },
        DialogRow { "TheLongestTimeAndNoLonger", TTimeControl { 86400000, 0 },
            [](TTimeControlDialog& d) {
                EXPECT_EQ(d.OtherMinutes->value(), 1440);
                d.OtherSeconds->setValue(59);
                d.OkButton->click();
            },
            TTimeControl { 86400000, 0 }, "Relogio=86400+0\n" },
        DialogRow { "BackToNoClock", TTimeControl { 600000, 5000 },
            [](TTimeControlDialog& d) {
                EXPECT_TRUE(d.Presets[3]->isChecked()); // 10+5
                d.NoClock->click();
                d.OkButton->click();
            },
            std::nullopt, "Relogio=\n" },
        DialogRow { "CancelKeepsIt", TTimeControl { 60000, 0 },
            [](TTimeControlDialog& d) {
                d.Presets[5]->click();
                d.CancelButton->click();
            },
            TTimeControl { 60000, 0 }, "Relogio=60+0\n" },
        DialogRow { "EscapeKeepsIt", TTimeControl { 60000, 0 },
            [](TTimeControlDialog& d) {
                d.NoClock->click();
                QTest::keyClick(&d, Qt::Key_Escape);
            },
            TTimeControl { 60000, 0 }, "Relogio=60+0\n" },
        DialogRow { "ReturnIsOk", std::nullopt,
            [](TTimeControlDialog& d) {
                d.Presets[4]->click(); // 15+10
                QTest::keyClick(&d, Qt::Key_Return);
            },
            TTimeControl { 900000, 10000 }, "Relogio=900+10\n" }),
    [](const ::testing::TestParamInfo<DialogRow>& info) { return std::string(info.param.Name); });

TEST_F(Clocks, TheMenuEntryOpensTheGroupOfTheOpponentBeforePreferences)
{
    std::unique_ptr<QMenu> menu(Form->CreateGameMenu());
    const QList<QAction*> actions = menu->actions();
    const auto at = std::find_if(actions.begin(), actions.end(),
        [](QAction* a) { return a->text() == QStringLiteral("Ti&me control\u2026"); });
    ASSERT_NE(at, actions.end());
    ASSERT_GE(at - actions.begin(), 1);
    ASSERT_LE(at - actions.begin() + 4, actions.size() - 1);
    EXPECT_TRUE((*(at - 1))->isSeparator());
    EXPECT_EQ((*(at + 1))->text(), QStringLiteral("Comp&uter opponent\u2026"));
    EXPECT_EQ((*(at + 2))->text(), QStringLiteral("&Hint"));
    EXPECT_TRUE((*(at + 3))->isSeparator());
    EXPECT_EQ((*(at + 4))->text(), QStringLiteral("Pr&eferences\u2026"));
    EXPECT_TRUE((*at)->shortcut().isEmpty());
}

TEST_F(Clocks, AGarbledKeyMeansNoClock)
{
    for (const char* value : { "soon", "0+0", "300", "" }) {
        SCOPED_TRACE(value);
        Form.reset();
        QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[Config]\nRelogio=") + value + "\n");
        ini.close();
        std::vector<QString> errors;
        TForm1Setup setup;
        setup.ShowError = [&](const QString& e) { errors.push_back(e); };
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = ini.fileName();
        Form = std::make_unique<TForm1>(std::move(setup));
        EXPECT_FALSE(Form->TimeControl().has_value());
        EXPECT_TRUE(errors.empty());
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->SpeedButton1Click();
        EXPECT_EQ(Form->GameClock(), nullptr);
        EXPECT_FALSE(Form->ClockTimes().has_value());
    }
}

// ---- The clock line, running and increments --------------------------------------------------

TEST_F(Clocks, ThePersonsClockRunsFromTheFirstMoveAndTheMoverGetsTheIncrement)
{
    Start(TTimeControl { 300000, 3000 });
    EXPECT_EQ(ClockLine(), Line("5:00", "5:00", TClockSide::None));
    Tick(10000); // thinking over the first move costs nothing
    EXPECT_EQ(ClockLine(), Line("5:00", "5:00", TClockSide::None));
    EXPECT_FALSE(Form->ClockTimer->isActive());

    Play("e2e4");
    EXPECT_EQ(ClockLine(), Line("5:03", "5:00", TClockSide::Black));
    Tick(2500);
    EXPECT_EQ(ClockLine(), Line("5:03", "4:58", TClockSide::Black));
    Play("e7e5");
    EXPECT_EQ(ClockLine(), Line("5:03", "5:01", TClockSide::White)); // 297.5 + 3
    Tick(4000);
    EXPECT_EQ(ClockLine(), Line("4:59", "5:01", TClockSide::White));

    const auto times = Form->ClockTimes();
    ASSERT_TRUE(times.has_value());
    EXPECT_EQ(times->WhiteMs, 299000);
    EXPECT_EQ(times->BlackMs, 300500);
    EXPECT_EQ(times->WhiteIncrementMs, 3000);
    EXPECT_EQ(times->BlackIncrementMs, 3000);
    EXPECT_EQ(times->Running, TClockSide::White);
    // The fixed name a screen reader reads, not the ticking times.
    EXPECT_EQ(Form->Label4->accessibleName(), QStringLiteral("Clock"));
}

TEST_F(Clocks, TheMoveSoundCountsForNeitherPlayer)
{
    Start(TTimeControl { 60000, 0 });
    Play("e2e4");
    WhileMoveSound = [this] { Now += 400; };
    Play("e7e5", 2000);
    EXPECT_EQ(Form->GameClock()->Times(), (TClockTimes { 60000, 58000 }));
    EXPECT_EQ(Running(), TClockSide::White);
}

TEST_F(Clocks, TheClockLineFitsItsPlaceAtItsLongest)
{
    Start(TTimeControl { 36000000, 0 });
    Play("e2e4");
    const QFontMetrics metrics(Form->Label4->font());
    EXPECT_LE(metrics.horizontalAdvance(ClockLine()), Form->Label4->width())
        << ClockLine().toStdString();
    for (const QString& text : { QStringLiteral("Black wins on time"),
             QStringLiteral("White wins on time"), QStringLiteral("White's time is up: draw"),
             QStringLiteral("Black's time is up: draw") }) {
        EXPECT_LE(QFontMetrics(Form->Label1->font()).horizontalAdvance(text), Form->Label1->width())
            << text.toStdString();
    }
}

TEST_F(Clocks, TicksComeWhenTheRunningFaceChangesTenTimesASecondBelowTwentySecondsAndNeverOtherwise)
{
    Start(std::nullopt);
    Play("e2e4");
    EXPECT_FALSE(Form->ClockTimer->isActive());
    EXPECT_TRUE(Form->Timer1->isActive()); // the time of day, once a second

    Start(TTimeControl { 30000, 0 });
    EXPECT_FALSE(Form->Timer1->isActive());
    EXPECT_FALSE(Form->ClockTimer->isActive()); // nothing runs before the first move
    Play("e2e4");
    ASSERT_TRUE(Form->ClockTimer->isActive());
    EXPECT_EQ(Form->ClockTimer->interval(), 1001);
    Tick(9600); // 20.4 s left: the face changes at 20 s
    EXPECT_EQ(Form->ClockTimer->interval(), 401);
    Tick(400);
    EXPECT_EQ(ClockLine(), Line("0:30", "0:20", TClockSide::Black));
    EXPECT_EQ(Form->ClockTimer->interval(), 101);
    Tick(100);
    EXPECT_EQ(ClockLine(), Line("0:30", "0:19.9", TClockSide::Black));
    EXPECT_EQ(Form->ClockTimer->interval(), 101);

    // A game back without a clock: the time of day again, and no game-clock ticks.
    Start(std::nullopt);
    EXPECT_FALSE(Form->ClockTimer->isActive());
    EXPECT_TRUE(Form->Timer1->isActive());
    EXPECT_TRUE(ClockLine().startsWith(QStringLiteral("Hs.: ")));
}

TEST_F(Clocks, MoveBackAndTakeBackGiveBackTheTimesOfThatPosition)
{
    Start(TTimeControl { 60000, 2000 });
    Play("e2e4", 3000); // White's first move is free: 62
    Play("e7e5", 5000); // 57
    Play("g1f3", 1000); // 63
    EXPECT_EQ(ClockLine(), Line("1:03", "0:57", TClockSide::Black));
    Tick(7000);

    Form->SpeedButton4Click(); // Move back: White to move after e7e5
    EXPECT_EQ(ClockLine(), Line("1:02", "0:57", TClockSide::White));
    Tick(2000); // the player to move runs again, from the times given back
    EXPECT_EQ(ClockLine(), Line("1:00", "0:57", TClockSide::White));
    Form->SpeedButton5Click(); // and forward again
    EXPECT_EQ(ClockLine(), Line("1:03", "0:57", TClockSide::Black));

    Form->TakeBack(); // between two people one half-move
    EXPECT_EQ(ClockLine(), Line("1:02", "0:57", TClockSide::White));
    Form->TakeBack();
    Form->TakeBack();
    // The first position: its times, and nothing runs until the first move again.
    EXPECT_EQ(ClockLine(), Line("1:00", "1:00", TClockSide::None));
    Play("d2d4", 4000);
    EXPECT_EQ(ClockLine(), Line("1:02", "1:00", TClockSide::Black));
    Form->SpeedButton5Click(); // the old line is gone
    EXPECT_EQ(ClockLine(), Line("1:02", "1:00", TClockSide::Black));
}

TEST_F(Clocks, TheClocksWaitWhileTheNewGamePanelOrADialogIsUp)
{
    Start(TTimeControl { 60000, 0 });
    Play("e2e4");
    Form->SpeedButton13Click(); // New game: the players panel
    EXPECT_EQ(Running(), TClockSide::None);
    Tick(5000);
    Form->SpeedButton2Click(); // Cancel: the game goes on
    EXPECT_EQ(Running(), TClockSide::Black);
    EXPECT_EQ(ClockLine(), Line("1:00", "1:00", TClockSide::Black));

    bool heldInDialog = false;
    Form->FrmSobre.Exec = [&] {
        heldInDialog = Running() == TClockSide::None;
        Now += 5000;
        return 0;
    };
    Form->SpeedButton16Click(); // About
    EXPECT_TRUE(heldInDialog);
    EXPECT_EQ(Running(), TClockSide::Black);
    EXPECT_EQ(ClockLine(), Line("1:00", "1:00", TClockSide::Black));
}

// ---- Flags ------------------------------------------------------------------------------------

struct FlagRow {
    const char* Name;
    const char* Fen; // the game's start; nullptr: the initial position
    std::string Moves;
    bool WhiteFlags;
    QString Result;
    QString Status;
    const char* Sound;
};
void PrintTo(const FlagRow& r, std::ostream* os) { *os << r.Name; }

class FlagFall : public Clocks, public ::testing::WithParamInterface<FlagRow> { };

TEST_P(FlagFall, EndsTheGameForTheSideWithoutTime)
{
    const FlagRow& r = GetParam();
    Start(TTimeControl { 5000, 0 });
    if (r.Fen) {
        ASSERT_FALSE(Form->LoadGameText(QLatin1String(r.Fen)).has_value());
    }
    Play(r.Moves);
    ASSERT_EQ(Running(), r.WhiteFlags ? TClockSide::White : TClockSide::Black);
    Tick(4999);
    EXPECT_TRUE(Form->EndedResult().isEmpty());
    EXPECT_TRUE(Form->Panel1->isEnabled());
    Sounds.clear();
    Tick(1);

    EXPECT_EQ(Form->EndedResult(), r.Result);
    EXPECT_EQ(Form->Label1->text(), r.Status);
    EXPECT_FALSE(Form->Panel1->isEnabled());
    EXPECT_EQ(Form->ListBox1->item(Form->ListBox1->count() - 2)->text(), r.Status);
    EXPECT_EQ(Sounds, Calls({ r.Sound }));
    EXPECT_TRUE(Form->GamePgn().trimmed().endsWith(r.Result));
    EXPECT_EQ(Running(), TClockSide::None);
    EXPECT_FALSE(Form->ClockTimer->isActive());
    EXPECT_TRUE(ClockLine().contains(QStringLiteral("0:00.0")));
    Tick(60000); // nothing runs after the end
    EXPECT_EQ(Form->EndedResult(), r.Result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Clocks, FlagFall, ::testing::Values(
    FlagRow { "White", nullptr, "e2e4 e7e5", true, QStringLiteral("0-1"),
        QStringLiteral("Black wins on time"), "async mate.wav" },
    FlagRow { "Black", nullptr, "e2e4", false, QStringLiteral("1-0"),
        QStringLiteral("White wins on time"), "async mate.wav" },
    FlagRow { "WhiteAgainstABareKing", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e3 e8d8", true,
        QStringLiteral("1/2-1/2"), QStringLiteral("White's time is up: draw"), "async Empate.wav" },
    FlagRow { "BlackWithABareKing", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e3", false,
        QStringLiteral("1-0"), QStringLiteral("White wins on time"), "async mate.wav" },
    FlagRow { "BlackAgainstALoneKnight", "4k3/4p3/8/8/8/8/8/1N2K3 b - - 0 1", "e7e6 b1c3", false,
        QStringLiteral("1-0"), QStringLiteral("White wins on time"), "async mate.wav" },
    // A lone bishop could mate a king walled in by its own rook.
    FlagRow { "WhiteWithARookAgainstALoneBishop", "2b1k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a2 e8d8",
        true, QStringLiteral("0-1"), QStringLiteral("Black wins on time"), "async mate.wav" },
    // c8, d1 and f1 are all light squares: no bishop of theirs ever covers a dark one.
    FlagRow { "BlackAgainstBishopsOfItsBishopsColour", "2b1k3/8/8/8/8/8/8/3BKB2 b - - 0 1",
        "e8e7 e1e2", false, QStringLiteral("1/2-1/2"), QStringLiteral("Black's time is up: draw"),
        "async Empate.wav" }),
    [](const ::testing::TestParamInfo<FlagRow>& info) { return std::string(info.param.Name); });
// clang-format on

TEST_F(Clocks, AFlagThatFellBeforeTheMoveReachedTheWindowStillEndsTheGame)
{
    Start(TTimeControl { 5000, 2000 });
    Play("e2e4");
    Now += 6000; // no tick came in time
    Play("e7e5");
    WaitFor([this] { return !Form->EndedResult().isEmpty(); }, 2000);
    EXPECT_EQ(Form->EndedResult(), QStringLiteral("1-0"));
}

TEST_F(Clocks, TheComputersClockRunsWhileItThinksAndItNeverLosesOnTime)
{
    Start(TTimeControl { 5000, 0 }, /*computerWhite=*/true);
    // Its first move: its clock runs at once.
    EXPECT_EQ(Running(), TClockSide::White);
    Tick(6000);
    EXPECT_TRUE(Form->EndedResult().isEmpty());
    EXPECT_EQ(ClockLine(), Line("0:00.0", "0:05.0", TClockSide::White));
    EXPECT_FALSE(Form->ClockTimer->isActive()); // its face stays at nothing
    ASSERT_TRUE(WaitFor([this] { return !Board().WhiteToMove(); }));
    EXPECT_EQ(Running(), TClockSide::Black); // the person's clock, from the computer's move on
    EXPECT_TRUE(Form->Panel1->isEnabled());

    // The person's reply: the computer, out of time, still plays on.
    const std::string reply = Board().IsLegalMove(Square::E7, Square::E5) ? "e7e5" : "d7d5";
    Play(reply, 1000);
    EXPECT_EQ(Running(), TClockSide::White);
    Tick(1000);
    EXPECT_TRUE(Form->EndedResult().isEmpty());
    ASSERT_TRUE(WaitFor([this] { return !Board().WhiteToMove(); }));
    EXPECT_TRUE(Form->EndedResult().isEmpty());
    EXPECT_TRUE(Form->Panel1->isEnabled());

    // Stepped back to the computer's turn it is not started, and its clock does not run.
    Form->SpeedButton4Click();
    ASSERT_TRUE(Board().WhiteToMove());
    EXPECT_EQ(Running(), TClockSide::None);

    // The person's own flag falls as ever.
    Form->SpeedButton5Click();
    EXPECT_EQ(Running(), TClockSide::Black);
    Tick(5000);
    EXPECT_EQ(Form->EndedResult(), QStringLiteral("1-0"));
}

// ---- The game's PGN --------------------------------------------------------------------------

TEST_F(Clocks, CopyGameCarriesTheTimeControlAndEachMovesClockAndReadsBack)
{
    Start(TTimeControl { 300000, 3000 });
    Play("e2e4", 2000);
    Play("e7e5", 4000);
    Play("g1f3", 61000);
    const QString pgn = Form->GamePgn();
    EXPECT_TRUE(pgn.contains(QStringLiteral("[TimeControl \"300+3\"]\n"))) << pgn.toStdString();
    EXPECT_TRUE(pgn.contains(QStringLiteral(
        "1. e4 {[%clk 0:05:03]} 1... e5 {[%clk 0:04:59]} 2. Nf3 {[%clk 0:04:05]} *")))
        << pgn.toStdString();

    ASSERT_FALSE(Form->LoadGameText(pgn).has_value());
    EXPECT_EQ(Board().CurrentMove(), 2);
    EXPECT_FALSE(Board().WhiteToMove());

    // Without a clock: neither.
    Start(std::nullopt);
    Play("e2e4");
    EXPECT_FALSE(Form->GamePgn().contains(QStringLiteral("TimeControl")));
    EXPECT_FALSE(Form->GamePgn().contains(QStringLiteral("%clk")));
}

TEST_F(Clocks, AGameSetUpFromTextStartsItsClocksAfreshWhereItStands)
{
    Start(TTimeControl { 60000, 0 });
    Play("e2e4", 0);
    Tick(30000);
    ASSERT_FALSE(Form->LoadGameText(QStringLiteral("1. d4 d5 2. c4 *")).has_value());
    EXPECT_EQ(ClockLine(), Line("1:00", "1:00", TClockSide::None)); // the person to move waits
    Play("c7c6", 1000);
    EXPECT_EQ(ClockLine(), Line("1:00", "1:00", TClockSide::White));
    // The moves before it have no clock in the PGN.
    EXPECT_TRUE(Form->GamePgn().contains(QStringLiteral("2. c4 c6 {[%clk 0:01:00]} *")))
        << Form->GamePgn().toStdString();

    // A saved position opened: the same.
    Tick(20000);
    Form->FrmAbrir.Exec = [this] {
        Board().NewGame();
        Board().SetPosition("    k                                                       K   ");
        return 1;
    };
    Form->SpeedButton12Click();
    EXPECT_EQ(ClockLine(), Line("1:00", "1:00", TClockSide::None));
}

} // namespace
} // namespace quorvane::test
