// The computer opponent in the game window: an outside engine (the stand-in engine of the tests)
// playing the computer's side through the board's engine hook, what happens when it hangs,
// crashes, ends, lies or talks nonsense, its stop at every stop of the computer, the settings
// keys Motor and Forca, the opponent dialog, and the hint.
#include "app/MainWindow.h"
#include "app/OpponentDialog.h"
#include "opponents/OpponentsTestSupport.h"
#include "opponents/UciEngineProcess.h"
#include "support/ProgramFolder.h"
#include "support/TestBoards.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quorvane::test {
namespace {

// Bounds short enough for a test, long enough for a loaded machine to answer in.
opponents::TEngineBounds TestBounds()
{
    opponents::TEngineBounds b;
    b.HandshakeMs = 3000;
    b.ReadyMs = 3000;
    b.AnswerMarginMs = 1500;
    b.StopMs = 1500;
    b.QuitMs = 1000;
    return b;
}

class ComputerOpponent : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;
    QStringList Errors;

    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    void TearDown() override
    {
        if (Form && Form->ChessBrd1) Form->ChessBrd1->StopThinking();
        Form.reset();
        // The window's engine ended with it: no process of the test is left.
        EXPECT_TRUE(WaitUntil([] { return ChildProcesses().empty(); }, 3000));
    }

    QString Settings() const { return Dir.filePath(QStringLiteral("Quorvane.ini")); }
    void WriteSettings(const QString& lines)
    {
        QFile f(Settings());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Config]\n" + lines).toUtf8());
    }
    void MakeForm()
    {
        TForm1Setup setup;
        setup.ShowError = [this](const QString& e) { Errors << e; };
        setup.ProgramFolder = MakeProgramFolder(Dir);
        setup.SettingsPath = Settings();
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
        Form->OnEngineMade = [](opponents::TUciEngine& e) { e.SetBounds(TestBounds()); };
    }
    // A program that is the stand-in engine behaving as named, writing what it reads to log.
    QString FakeEngine(const std::string& behaviour, const QString& log = {})
    {
        const QString path = Dir.filePath(QString::fromStdString("engine-" + behaviour));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QString line
            = QStringLiteral("#!/bin/sh\nexec '%1' %2")
                  .arg(QStringLiteral(QUORVANE_FAKE_ENGINE), QString::fromStdString(behaviour));
        if (!log.isEmpty()) line += QStringLiteral(" --log '%1'").arg(log);
        f.write((line + QLatin1Char('\n')).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    TChessBrd& Board() { return *Form->ChessBrd1; }
    // The person plays White against the computer.
    void PlayAgainstComputer()
    {
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(1);
        Form->SpeedButton1Click();
    }
    bool ComputerAnswered()
    {
        return WaitUntil(
            [this] { return Board().WhiteToMove() && Board().CurrentMove() == 2; }, 8000);
    }
    QString Log(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// ---- A good engine and the ways an engine fails ------------------------------------------------

struct EngineRow {
    const char* Name;
    const char* Behaviour;
    bool Fails;
    const char* Reason; // part of the message
};
void PrintTo(const EngineRow& r, std::ostream* os) { *os << r.Name; }

class EngineBehaviour : public ComputerOpponent,
                        public ::testing::WithParamInterface<EngineRow> { };

TEST_P(EngineBehaviour, TheComputersMoveComesAndAFailingEngineGivesWayToTheBuiltInComputer)
{
    const EngineRow& r = GetParam();
    MakeForm();
    Form->SetEngine(FakeEngine(r.Behaviour), 1500, 200);
    PlayAgainstComputer();
    ASSERT_TRUE(Board().CustomEngine());
    ASSERT_TRUE(Board().MakeMove(Sq("e2"), Sq("e4")));
    // The window thread never waits for the engine: the person's move returns at once, with
    // the engine still to answer.
    EXPECT_FALSE(Board().WhiteToMove());
    ASSERT_TRUE(ComputerAnswered()) << "no reply from the computer";
    if (!r.Fails) {
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Board().CustomEngine());
        ASSERT_NE(Form->OutsideEngine(), nullptr);
        EXPECT_NE(Form->OutsideEngine()->ProcessId(), 0);
        // The board took the engine's move: the list shows both half-moves.
        EXPECT_EQ(Form->ListBox1->count(), 2);
        // The game's record names the engine that played, with its strength.
        EXPECT_TRUE(
            Form->GamePgn().contains(QStringLiteral("[Black \"Fake Engine 1.0 (Elo 1500)\"]")))
            << Form->GamePgn().toStdString();
        return;
    }
    ASSERT_EQ(Errors.size(), 1) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Errors[0].contains(QLatin1String(r.Reason))) << Errors[0].toStdString();
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("built-in computer"))) << Errors[0].toStdString();
    EXPECT_FALSE(Board().CustomEngine());
    EXPECT_EQ(Form->OutsideEngine(), nullptr);
    // The built-in computer goes on: the next move of the person's is answered too.
    ASSERT_TRUE(Board().MakeMove(Sq("d2"), Sq("d4")));
    EXPECT_TRUE(WaitUntil([this] { return Board().WhiteToMove(); }, 8000));
    EXPECT_EQ(Errors.size(), 1);
    // So it stays for the next game, until the player chooses an opponent again.
    Form->SpeedButton13Click();
    Form->SpeedButton1Click();
    EXPECT_FALSE(Board().CustomEngine());
    EXPECT_EQ(Form->EngineProgram().isEmpty(), false);
    Form->SetEngine(Form->EngineProgram(), 1500, 200);
    EXPECT_TRUE(Board().CustomEngine());
}

const EngineRow EngineRows[] = {
    { "Plays", "plays", false, "" },
    { "Hangs", "hangs", true, "did not play a move in time" },
    { "Crashes", "crashes", true, "crashed" },
    { "EndsByItself", "exits", true, "ended by itself" },
    { "Garbage", "garbage", true, "zz99" },
    { "IllegalMove", "illegal", true, "e2e5" },
    { "NoMove", "no-move", true, "found no move" },
    { "Silent", "silent", true, "did not answer as a UCI chess engine" },
};
INSTANTIATE_TEST_SUITE_P(Window, EngineBehaviour, ::testing::ValuesIn(EngineRows),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ComputerOpponent, AProgramThatCannotBeStartedGivesWayToTheBuiltInComputer)
{
    MakeForm();
    Form->SetEngine(Dir.filePath(QStringLiteral("no-such-engine")), 1500, 200);
    PlayAgainstComputer();
    ASSERT_TRUE(Board().MakeMove(Sq("e2"), Sq("e4")));
    ASSERT_TRUE(ComputerAnswered());
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("could not be started")))
        << Errors[0].toStdString();
    EXPECT_FALSE(Board().CustomEngine());
}

TEST_F(ComputerOpponent, TheEngineIsToldItsStrengthAndAFixedTimePerMove)
{
    const QString log = Dir.filePath(QStringLiteral("log"));
    MakeForm();
    Form->SetEngine(FakeEngine("plays", log), 1800, 300);
    PlayAgainstComputer();
    ASSERT_TRUE(Board().MakeMove(Sq("e2"), Sq("e4")));
    ASSERT_TRUE(ComputerAnswered());
    const QString lines = Log(log);
    EXPECT_TRUE(lines.contains(QStringLiteral("setoption name UCI_LimitStrength value true")))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("setoption name UCI_Elo value 1800")));
    EXPECT_TRUE(lines.contains(QStringLiteral("moves e2e4\ngo movetime 300\n")))
        << lines.toStdString();
}

TEST_F(ComputerOpponent, UnderAClockTheEngineIsGivenBothClocksAndIncrements)
{
    const QString log = Dir.filePath(QStringLiteral("log"));
    MakeForm();
    Form->SetEngine(FakeEngine("plays", log), 1500, 300);
    Form->SetTimeControl(TTimeControl { 180000, 2000 });
    PlayAgainstComputer();
    ASSERT_TRUE(Board().MakeMove(Sq("e2"), Sq("e4")));
    ASSERT_TRUE(ComputerAnswered());
    const QString lines = Log(log);
    const QRegularExpression go(
        QStringLiteral("moves e2e4\ngo wtime (\\d+) btime (\\d+) winc 2000 binc 2000\n"));
    const QRegularExpressionMatch m = go.match(lines);
    ASSERT_TRUE(m.hasMatch()) << lines.toStdString();
    // White's clock ran for the move and got its increment; Black's, the engine's, has only just
    // begun to run.
    EXPECT_LE(m.captured(1).toInt(), 182000);
    EXPECT_GT(m.captured(1).toInt(), 170000);
    EXPECT_LE(m.captured(2).toInt(), 180000);
    EXPECT_GT(m.captured(2).toInt(), 179000);
    EXPECT_FALSE(lines.contains(QStringLiteral("movetime"))) << lines.toStdString();
}

TEST_F(ComputerOpponent, TheEngineMovesFirstWhenItPlaysWhite)
{
    MakeForm();
    Form->SetEngine(FakeEngine("plays"), 1500, 200);
    Form->ComboBox1->setCurrentIndex(1);
    Form->ComboBox2->setCurrentIndex(0);
    Form->SpeedButton1Click();
    EXPECT_TRUE(WaitUntil([this] { return !Board().WhiteToMove(); }, 8000));
    EXPECT_TRUE(Errors.isEmpty());
}

// ---- Stopping the engine ------------------------------------------------------------------------

struct StopRow {
    const char* Name;
    void (*Act)(TForm1&);
    bool NewGame; // the engine is told a new game begins
};
void PrintTo(const StopRow& r, std::ostream* os) { *os << r.Name; }

class EngineStop : public ComputerOpponent, public ::testing::WithParamInterface<StopRow> { };

TEST_P(EngineStop, EveryStopOfTheComputerStopsTheEnginesSearch)
{
    const StopRow& r = GetParam();
    const QString log = Dir.filePath(QStringLiteral("log"));
    MakeForm();
    // Its first search goes on until it is told to stop.
    Form->SetEngine(FakeEngine("first-search-waits-for-stop", log), 1500, 60000);
    PlayAgainstComputer();
    ASSERT_TRUE(Board().MakeMove(Sq("e2"), Sq("e4")));
    ASSERT_TRUE(WaitUntil([&] { return Log(log).contains(QStringLiteral("go movetime")); }, 5000));
    r.Act(*Form);
    const std::string position = Board().Position();
    EXPECT_TRUE(WaitUntil([&] { return Log(log).contains(QStringLiteral("\nstop\n")); }, 3000))
        << Log(log).toStdString();
    // The stopped search's answer is dropped: no move of the engine's is played.
    QTest::qWait(300);
    EXPECT_EQ(Board().Position(), position);
    EXPECT_EQ(Log(log).contains(QStringLiteral("ucinewgame")), r.NewGame);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

const StopRow StopRows[] = {
    { "MoveBack", [](TForm1& f) { f.SpeedButton4Click(); }, false },
    { "TakeBack", [](TForm1& f) { f.TakeBack(); }, false },
    { "NewGame", [](TForm1& f) { f.SpeedButton13Click(); }, false },
    { "NewGameAndPlay",
        [](TForm1& f) {
            f.SpeedButton13Click();
            f.SpeedButton1Click();
        },
        true },
    { "Restart", [](TForm1& f) { f.SpeedButton14Click(); }, true },
    { "Paste",
        [](TForm1& f) { ASSERT_FALSE(f.LoadGameText(QStringLiteral("1. d4 d5")).has_value()); },
        true },
};
INSTANTIATE_TEST_SUITE_P(Window, EngineStop, ::testing::ValuesIn(StopRows),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ComputerOpponent, ChoosingTheBuiltInComputerEndsTheEngineAndTheBuiltInOnePlays)
{
    MakeForm();
    Form->SetEngine(FakeEngine("plays"), 1500, 200);
    PlayAgainstComputer();
    ASSERT_TRUE(Board().MakeMove(Sq("e2"), Sq("e4")));
    ASSERT_TRUE(ComputerAnswered());
    ASSERT_EQ(ChildProcesses().size(), 1u);
    Form->SetEngine({}, 1500, 200);
    EXPECT_FALSE(Board().CustomEngine());
    EXPECT_TRUE(WaitUntil([] { return ChildProcesses().empty(); }, 3000));
    ASSERT_TRUE(Board().MakeMove(Sq("d2"), Sq("d4")));
    EXPECT_TRUE(WaitUntil([this] { return Board().WhiteToMove(); }, 8000));
}

TEST_F(ComputerOpponent, AnotherEngineChosenWhileTheFirstThinksTakesOverTheMove)
{
    MakeForm();
    Form->SetEngine(FakeEngine("hangs"), 1500, 60000);
    PlayAgainstComputer();
    ASSERT_TRUE(Board().MakeMove(Sq("e2"), Sq("e4")));
    ASSERT_TRUE(WaitUntil([this] { return ChildProcesses().size() == 1; }, 3000));
    const long first = ChildProcesses().front();
    Form->SetEngine(FakeEngine("plays"), 1500, 200);
    ASSERT_TRUE(ComputerAnswered());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(ChildProcesses().size(), 1u);
    EXPECT_NE(ChildProcesses().front(), first);
}

// ---- Settings -----------------------------------------------------------------------------------

struct SettingsRow {
    const char* Name;
    const char* Lines; // of the settings file
    bool Engine; // the engine is the opponent
    int Elo;
    bool Error;
};
void PrintTo(const SettingsRow& r, std::ostream* os) { *os << r.Name; }

class OpponentSettings : public ComputerOpponent,
                         public ::testing::WithParamInterface<SettingsRow> { };

TEST_P(OpponentSettings, MotorAndForcaChooseTheOpponentAndAreWrittenBack)
{
    const SettingsRow& r = GetParam();
    const QString engine = FakeEngine("plays");
    WriteSettings(QString::fromLatin1(r.Lines).replace(QLatin1String("%1"), engine));
    MakeForm();
    EXPECT_EQ(Board().CustomEngine(), r.Engine);
    EXPECT_EQ(Form->EngineProgram(), r.Engine ? engine : QString());
    EXPECT_EQ(Form->EngineElo(), r.Elo);
    EXPECT_EQ(Errors.isEmpty(), !r.Error) << Errors.join(QLatin1Char('\n')).toStdString();
    // The built-in computer's depth stays the level's.
    EXPECT_EQ(Board().SearchDepth(), 3);

    // Written into a new file: the keys come in their order, after the others.
    Form->SetEngine(engine, 2200, 500);
    ASSERT_TRUE(QFile::remove(Settings()));
    ASSERT_FALSE(Form->WriteSettings().has_value());
    QFile f(Settings());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const int confirmar = text.indexOf(QStringLiteral("Confirmar="));
    const int motor = text.indexOf(QStringLiteral("Motor=") + engine + QLatin1Char('\n'));
    const int forca = text.indexOf(QStringLiteral("Forca=2200\n"));
    EXPECT_GE(confirmar, 0) << text.toStdString();
    EXPECT_GT(motor, confirmar) << text.toStdString();
    EXPECT_GT(forca, motor) << text.toStdString();
}

const SettingsRow SettingsRows[] = {
    { "Missing", "Nivel=3\n", false, 1500, false },
    { "EmptyMotor", "Nivel=3\nMotor=\nForca=2000\n", false, 2000, false },
    { "Engine", "Nivel=3\nMotor=%1\nForca=1700\n", true, 1700, false },
    { "ForcaNoNumber", "Nivel=3\nMotor=%1\nForca=strong\n", true, 1500, true },
};
INSTANTIATE_TEST_SUITE_P(Window, OpponentSettings, ::testing::ValuesIn(SettingsRows),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The dialog ---------------------------------------------------------------------------------

TEST(OpponentDialog, ChoosesTheBuiltInComputerOrAnEngineWithItsStrengthAndTime)
{
    TOpponentDialog d(nullptr, false);
    // Every control a screen reader reaches has a name.
    for (QWidget* w : std::initializer_list<QWidget*> { d.BuiltIn, d.Outside, d.Engines, d.Browse,
             d.Strength, d.MoveTime, d.OkButton, d.CancelButton })
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    EXPECT_EQ(d.Strength->minimum(), 1350);
    EXPECT_EQ(d.Strength->maximum(), 2850);

    // Nothing found: the built-in computer, and no engine to choose.
    EXPECT_TRUE(d.BuiltIn->isChecked());
    EXPECT_FALSE(d.Outside->isEnabled());
    EXPECT_FALSE(d.Strength->isEnabled());
    EXPECT_TRUE(d.Program().isEmpty());

    d.AddEngine(QStringLiteral("Stockfish 15.1"), QStringLiteral("/usr/games/stockfish"));
    d.SetChoice(QStringLiteral("/usr/games/stockfish"), 1500, 2000);
    EXPECT_TRUE(d.Outside->isChecked());
    EXPECT_TRUE(d.Strength->isEnabled());
    EXPECT_EQ(d.Engines->currentText(), QStringLiteral("Stockfish 15.1"));
    EXPECT_EQ(d.Program(), QStringLiteral("/usr/games/stockfish"));
    EXPECT_EQ(d.Elo(), 1500);
    EXPECT_EQ(d.MoveTimeMs(), 2000);

    // Any program the player points at joins the list and is chosen.
    d.ChooseProgram = [] { return QStringLiteral("/opt/engines/my-engine"); };
    d.BuiltIn->setChecked(true);
    d.Browse->click();
    EXPECT_TRUE(d.Outside->isChecked());
    EXPECT_EQ(d.Program(), QStringLiteral("/opt/engines/my-engine"));
    EXPECT_EQ(d.Engines->count(), 2);
    // A strength beyond the range is held at its end.
    d.Strength->setValue(4000);
    EXPECT_EQ(d.Elo(), 2850);

    // An engine found without a strength setting plays by its time per move alone.
    d.AddEngine(QStringLiteral("Plain Engine"), QStringLiteral("/usr/games/plain"), false);
    d.SetChoice(QStringLiteral("/usr/games/plain"), 1500, 1000);
    EXPECT_FALSE(d.Strength->isEnabled());
    EXPECT_TRUE(d.MoveTime->isEnabled());
    EXPECT_FALSE(d.Strength->toolTip().isEmpty());
    d.Engines->setCurrentIndex(d.Engines->findData(QStringLiteral("/usr/games/stockfish")));
    EXPECT_TRUE(d.Strength->isEnabled());
    // A program the settings named takes the engine's name once the engine is found.
    d.SetChoice(QStringLiteral("/usr/local/bin/other"), 1500, 1000);
    EXPECT_EQ(d.Engines->currentText(), QStringLiteral("other"));
    d.AddEngine(QStringLiteral("Other Engine 2"), QStringLiteral("/usr/local/bin/other"));
    EXPECT_EQ(d.Engines->currentText(), QStringLiteral("Other Engine 2"));

    d.BuiltIn->setChecked(true);
    EXPECT_TRUE(d.Program().isEmpty());
}

// ---- The hint -----------------------------------------------------------------------------------

TEST_F(ComputerOpponent, TheHintMarksTheMastersMoveWithoutPlayingItAndGoesWithTheNextMove)
{
    MakeForm();
    PlayAgainstComputer();
    // White mates at once with the queen: the hint must find it.
    Board().StopThinking();
    ASSERT_FALSE(Form->LoadGameText(QStringLiteral("1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6")).has_value());
    ASSERT_TRUE(Board().WhiteToMove());
    Form->CheckBox6->setChecked(false);
    Form->CheckBox6Click();
    const QImage before = Board().grab().toImage();
    const std::string position = Board().Position();

    Form->ShowHint();
    ASSERT_TRUE(WaitUntil([this] { return !Form->HintRunning(); }, 20000));
    ASSERT_TRUE(WaitUntil([this] { return Board().SuggestedMove().first != Square::None; }, 2000));
    EXPECT_EQ(Board().SuggestedMove(), std::make_pair(Sq("h5"), Sq("f7")));
    // Nothing played.
    EXPECT_EQ(Board().Position(), position);
    EXPECT_TRUE(Board().WhiteToMove());
    // The two squares are marked even with the hints option off; the others are not.
    const QImage after = Board().grab().toImage();
    const auto differs = [&](Square s) {
        const QPoint o = Board().SquareOrigin(s) + QPoint(2, 2);
        return before.pixel(o) != after.pixel(o);
    };
    EXPECT_TRUE(differs(Sq("h5")));
    EXPECT_TRUE(differs(Sq("f7")));
    EXPECT_FALSE(differs(Sq("a1")));
    EXPECT_FALSE(differs(Sq("e4")));

    // The next move takes the mark away.
    ASSERT_TRUE(Board().MakeMove(Sq("a2"), Sq("a3")));
    EXPECT_EQ(Board().SuggestedMove().first, Square::None);
}

TEST_F(ComputerOpponent, NoHintOnTheComputersTurnNorForALeftPosition)
{
    MakeForm();
    Form->ComboBox1->setCurrentIndex(0);
    Form->ComboBox2->setCurrentIndex(0);
    Form->SpeedButton1Click();
    ASSERT_FALSE(Form->LoadGameText(QStringLiteral("1. e4")).has_value());
    // Black, the computer, is to move.
    Board().BeginLoading();
    Board().SetComputerPlaysBlack(true);
    Board().EndLoading();
    Board().StopThinking();
    Form->ShowHint();
    EXPECT_FALSE(Form->HintRunning());

    // A hint asked for and then left behind by a step back marks nothing.
    Board().BeginLoading();
    Board().SetComputerPlaysBlack(false);
    Board().EndLoading();
    ASSERT_FALSE(Form->LoadGameText(QStringLiteral("1. e4 e5")).has_value());
    Form->ShowHint();
    Form->SpeedButton4Click();
    ASSERT_TRUE(WaitUntil([this] { return !Form->HintRunning(); }, 20000));
    QTest::qWait(50);
    EXPECT_EQ(Board().SuggestedMove().first, Square::None);
}

} // namespace
} // namespace quorvane::test
