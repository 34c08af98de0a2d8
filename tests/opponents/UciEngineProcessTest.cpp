// TUciEngine against a stand-in engine: the handshake, the strength, the board hook's
// ask-again loop, stopping, quitting, and every way an engine can let the game down.
#include "opponents/UciEngineProcess.h"

#include "OpponentsTestSupport.h"
#include "support/TestBoards.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

using namespace quorvane;
using namespace quorvane::opponents;
using namespace quorvane::test;

namespace {

const QString FakeEngine = QStringLiteral(QUORVANE_FAKE_ENGINE);

// The start position as it appears in the "position fen" lines the tests expect in the log.
std::string Start() { return "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"; }

// Short bounds, so that a failing engine fails within the test's seconds.
TEngineBounds ShortBounds()
{
    // Each bound lies well below the 3 to 6 seconds the tests wait, so the engine object gives up
    // before the test does. The "Silent" row below expects "within 1.5 s", which is HandshakeMs:
    // change the two together.
    TEngineBounds b;
    b.HandshakeMs = 1500;
    b.ReadyMs = 1500;
    b.AnswerMarginMs = 700;
    b.StopMs = 700;
    b.QuitMs = 400;
    return b;
}

// Each test gets a fixture of its own, hence an empty folder, a fresh log and a failure count of
// zero. The engine is a local of the test body and is destroyed before the fixture, so the handler
// that counts failures never outlives the counter.
class FakeEngineTest : public ::testing::Test {
protected:
    std::unique_ptr<TUciEngine> Make(const std::string& behaviour)
    {
        auto engine = std::make_unique<TUciEngine>(FakeEngine,
            QStringList { QString::fromStdString(behaviour), QStringLiteral("--log"), LogPath() });
        engine->SetBounds(ShortBounds());
        QObject::connect(engine.get(), &TUciEngine::Failed, [this](const QString&) { ++Failures; });
        return engine;
    }
    QString LogPath() const { return Dir.filePath(QStringLiteral("engine.log")); }
    // Every line the engine has read so far.
    QStringList Log() const
    {
        QFile f(LogPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Compares whole lines, so "go movetime 50" does not match "go movetime 5000".
    bool LogHas(const QString& line) const { return Log().contains(line); }

    QTemporaryDir Dir;
    int Failures = 0;
};

TEST_F(FakeEngineTest, HandshakeReadsTheNameAndTheOptions)
{
    auto engine = Make("plays");
    bool ready = false;
    QObject::connect(engine.get(), &TUciEngine::Ready, [&] { ready = true; });
    engine->Start();
    EXPECT_EQ(engine->State(), TEngineState::Starting);
    ASSERT_TRUE(WaitUntil([&] { return ready; }, 5000)) << engine->FailureReason().toStdString();
    EXPECT_EQ(engine->State(), TEngineState::Ready);
    EXPECT_EQ(engine->Name(), QStringLiteral("Fake Engine 1.0"));
    std::vector<std::string> names;
    for (const TUciOption& o : engine->Options())
        names.push_back(o.Name);
    // The options keep the order in which the engine stated them, and the line of nonsense among
    // them neither adds an option nor breaks the handshake.
    EXPECT_EQ(names,
        (std::vector<std::string> { "Hash", "UCI_LimitStrength", "UCI_Elo", "Skill Level" }));
    // Without a strength set, no setoption goes between the two.
    EXPECT_EQ(Log(), (QStringList { "uci", "isready" }));
}

// One strength asked for, and the method and lines that must come of it with the options the
// behaviour offers.
struct StrengthRow {
    std::string Name;
    std::string Behaviour;
    int Elo;
    TStrengthMethod Method;
    QStringList Sent; // the setoption lines, in order
};

// Makes a failing case print its name instead of the raw bytes of the row.
void PrintTo(const StrengthRow& row, std::ostream* os) { *os << row.Name; }

class EngineStrength : public FakeEngineTest, public ::testing::WithParamInterface<StrengthRow> { };

TEST_P(EngineStrength, IsSetBeforeTheFirstReadyWithTheOptionsTheEngineOffers)
{
    const StrengthRow& row = GetParam();
    auto engine = Make(row.Behaviour);
    // Set before the start, when the engine's options are still unknown, so the object has to keep
    // the value until the handshake has listed them.
    engine->SetStrength(row.Elo);
    engine->Start();
    ASSERT_TRUE(WaitUntil([&] { return engine->State() == TEngineState::Ready; }, 5000));
    EXPECT_EQ(int(engine->Strength().Method), int(row.Method));
    // The log must match exactly: the setoption lines stand between "uci" and "isready", and
    // nothing else is sent.
    QStringList expected { "uci" };
    expected << row.Sent << "isready";
    EXPECT_EQ(Log(), expected);
}

INSTANTIATE_TEST_SUITE_P(Fake, EngineStrength,
    ::testing::Values(
        StrengthRow { "EloClampedToTheEngine", "plays", 1350, TStrengthMethod::LimitStrength,
            { "setoption name UCI_LimitStrength value true",
                "setoption name UCI_Elo value 1400" } },
        StrengthRow { "Elo", "plays", 2000, TStrengthMethod::LimitStrength,
            { "setoption name UCI_LimitStrength value true",
                "setoption name UCI_Elo value 2000" } },
        StrengthRow { "SkillLevel", "skill-only", 2850, TStrengthMethod::SkillLevel,
            { "setoption name Skill Level value 20" } },
        StrengthRow { "TimeOnly", "no-strength", 1500, TStrengthMethod::TimePerMove, {} },
        StrengthRow { "FullStrength", "plays", 0, TStrengthMethod::TimePerMove, {} }),
    [](const auto& info) { return info.param.Name; });

TEST_F(FakeEngineTest, StrengthChangedWhileReadyIsSentAtOnce)
{
    auto engine = Make("skill-only");
    engine->Start();
    ASSERT_TRUE(WaitUntil([&] { return engine->State() == TEngineState::Ready; }, 5000));
    engine->SetStrength(1350);
    // Two lines from the handshake and two for the change make four. An Elo of 1350 maps to skill
    // level 0, the lowest, and another "isready" follows it.
    ASSERT_TRUE(WaitUntil([&] { return Log().size() >= 4; }, 3000));
    EXPECT_EQ(
        Log(), (QStringList { "uci", "isready", "setoption name Skill Level value 0", "isready" }));
}

// The board's hook asks again and again; the move comes once, for the position asked about.
TEST_F(FakeEngineTest, BoardHookIsAnsweredOnceTheMoveHasCome)
{
    auto engine = Make("plays");
    TChessGame game;
    game.NewGame();
    Play(game, "e2e4 e7e5 g1f3");
    const TSearchLimits limits { 50 };
    // Preset to a real square, so that the checks below show the hook resetting both to None when
    // it has no move.
    Square from = Square::A1, to = Square::A1;
    char promotion = 0;
    // The first call starts the engine and the search; nothing to play yet.
    EXPECT_FALSE(engine->CalculateMove(game, limits, from, to, promotion));
    EXPECT_EQ(from, Square::None);
    EXPECT_EQ(to, Square::None);
    ASSERT_TRUE(
        WaitUntil([&] { return engine->CalculateMove(game, limits, from, to, promotion); }, 5000))
        << engine->FailureReason().toStdString();
    // The stand-in plays the first legal move of the position it was sent.
    const SanMove expected = LegalMoves(PositionOfGame(game).Current).front();
    EXPECT_EQ(from, expected.From);
    EXPECT_EQ(to, expected.To);
    // Black has no promotion here, yet the hook fills in a queen, so the caller always gets a
    // usable piece with a move.
    EXPECT_EQ(promotion, 'q');
    EXPECT_TRUE(game.ExecuteMove(from, to));
    // The game goes out as its starting position with the moves played, not as the current
    // position alone, so the engine also knows how it came about.
    EXPECT_TRUE(LogHas("position fen " + QString::fromStdString(Start()) + " moves e2e4 e7e5 g1f3"))
        << Log().join('|').toStdString();
    EXPECT_TRUE(LogHas("go movetime 50"));
    // Only one search was sent however often the hook asked.
    EXPECT_EQ(Log().count("go movetime 50"), 1);
    EXPECT_EQ(Failures, 0);
}

TEST_F(FakeEngineTest, AnswerOfAnAbandonedPositionIsDropped)
{
    // The stand-in's first search runs until it is stopped, then answers for its own position.
    auto engine = Make("first-search-waits-for-stop");
    // Collects each move the object reports, so that an answer for the old position would show up
    // as an extra entry.
    std::vector<SanMove> found;
    QObject::connect(engine.get(), &TUciEngine::MoveFound, [&](SanMove m) { found.push_back(m); });
    TChessGame game;
    game.NewGame();
    Square from, to;
    char promotion;
    EXPECT_FALSE(engine->CalculateMove(game, TSearchLimits { 5000 }, from, to, promotion));
    // The search must have reached the engine before the game moves on; otherwise there would be
    // no old search to abandon.
    ASSERT_TRUE(WaitUntil([&] { return LogHas("go movetime 5000"); }, 5000));
    // The game moves on (a person's move) before the engine has answered.
    Play(game, "d2d4");
    ASSERT_TRUE(WaitUntil(
        [&] { return engine->CalculateMove(game, TSearchLimits { 50 }, from, to, promotion); },
        5000))
        << engine->FailureReason().toStdString();
    // The stopped search did answer, with a move for White. Only the later one, for Black after
    // d2d4, may be reported.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], LegalMoves(PositionOfGame(game).Current).front());
    EXPECT_EQ(from, found[0].From);
    EXPECT_TRUE(game.ExecuteMove(from, to));
    const QStringList log = Log();
    EXPECT_LT(log.indexOf("stop"), log.indexOf("go movetime 50")) << log.join('|').toStdString();
}

TEST_F(FakeEngineTest, NewGameIsToldBeforeTheNextPosition)
{
    auto engine = Make("plays");
    TChessGame game;
    game.NewGame();
    int moves = 0;
    QObject::connect(engine.get(), &TUciEngine::MoveFound, [&](SanMove) { ++moves; });
    // Go is accepted although Start was never called; the object starts the engine itself and
    // searches once it is ready.
    ASSERT_TRUE(engine->Go(game, TSearchLimits { 20 }));
    ASSERT_TRUE(WaitUntil([&] { return moves == 1; }, 5000));
    engine->NewGame();
    // A different time from the first search, so the two "go" lines can be told apart in the log.
    ASSERT_TRUE(engine->Go(game, TSearchLimits { 30 }));
    ASSERT_TRUE(WaitUntil([&] { return moves == 2; }, 5000));
    const QStringList log = Log();
    const QStringList tail = log.mid(log.indexOf("go movetime 20") + 1);
    // The "isready" makes the engine confirm the new game before it gets a position. With no moves
    // played, the position line has no "moves" part.
    EXPECT_EQ(tail,
        (QStringList { "ucinewgame", "isready", "position fen " + QString::fromStdString(Start()),
            "go movetime 30" }));
}

TEST_F(FakeEngineTest, QuitEndsTheEngine)
{
    auto engine = Make("plays");
    bool ended = false;
    QObject::connect(engine.get(), &TUciEngine::Ended, [&] { ended = true; });
    engine->Start();
    ASSERT_TRUE(WaitUntil([&] { return engine->State() == TEngineState::Ready; }, 5000));
    engine->Quit();
    ASSERT_TRUE(WaitUntil([&] { return ended; }, 3000));
    EXPECT_EQ(engine->State(), TEngineState::Ended);
    EXPECT_EQ(Log().last(), "quit");
    EXPECT_TRUE(ChildProcesses().empty());
    TChessGame game;
    game.NewGame();
    // An engine that has ended is not started again by a new search.
    EXPECT_FALSE(engine->Go(game, TSearchLimits { 10 }));
}

TEST_F(FakeEngineTest, EngineThatIgnoresQuitIsKilledAfterTheBound)
{
    auto engine = Make("ignores-quit");
    bool ended = false;
    QObject::connect(engine.get(), &TUciEngine::Ended, [&] { ended = true; });
    engine->Start();
    ASSERT_TRUE(WaitUntil([&] { return engine->State() == TEngineState::Ready; }, 5000));
    engine->Quit();
    ASSERT_TRUE(WaitUntil([&] { return ended; }, 3000));
    EXPECT_TRUE(ChildProcesses().empty());
    // A kill that follows a requested quit does not count as a failure.
    EXPECT_EQ(Failures, 0);
}

TEST_F(FakeEngineTest, DestroyingTheObjectEndsAnEngineThatIgnoresQuit)
{
    auto engine = Make("ignores-quit");
    engine->Start();
    ASSERT_TRUE(WaitUntil([&] { return engine->State() == TEngineState::Ready; }, 5000));
    // Shows that the process is there, so that finding none afterwards means something.
    ASSERT_EQ(ChildProcesses().size(), 1u);
    engine.reset();
    // Checked without waiting: the destructor itself has to end the process before it returns, as
    // no event loop runs in between.
    EXPECT_TRUE(ChildProcesses().empty());
}

// ---- Failures -------------------------------------------------------------------------------

struct FailureRow {
    std::string Name;
    std::string Behaviour; // empty: a program that does not exist
    bool StopFirst; // stop the search once it runs
    std::string Reason; // a part of the failure's text
};

void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.Name; }

// Each row makes the engine fail at one step, and the test checks the same outcome for all of
// them: one report, the reason kept, and no process left.
class EngineFailure : public FakeEngineTest, public ::testing::WithParamInterface<FailureRow> { };

TEST_P(EngineFailure, IsReportedOnceWithItsReasonAndTheProcessIsGone)
{
    const FailureRow& row = GetParam();
    std::unique_ptr<TUciEngine> engine;
    if (row.Behaviour.empty()) {
        // The fixture's folder is new and holds no such file, so starting the program must fail.
        engine = std::make_unique<TUciEngine>(Dir.filePath(QStringLiteral("no-such-engine")));
        engine->SetBounds(ShortBounds());
        QObject::connect(engine.get(), &TUciEngine::Failed, [this](const QString&) { ++Failures; });
    } else {
        engine = Make(row.Behaviour);
    }
    QString reason;
    QObject::connect(engine.get(), &TUciEngine::Failed, [&](const QString& r) { reason = r; });
    TChessGame game;
    game.NewGame();
    Square from, to;
    char promotion;
    // The first call starts the engine and returns false even when the program is missing; the
    // failure is learned from the signal.
    EXPECT_FALSE(engine->CalculateMove(game, TSearchLimits { 50 }, from, to, promotion));
    if (row.StopFirst) {
        // Waits for the search to reach the engine, so that the stop meets a search under way and
        // its own bound is what runs out.
        ASSERT_TRUE(WaitUntil([&] { return LogHas("go movetime 50"); }, 5000));
        engine->Stop();
    }
    ASSERT_TRUE(WaitUntil([&] { return Failures > 0; }, 6000)) << "state " << int(engine->State());
    EXPECT_EQ(engine->State(), TEngineState::Failed);
    EXPECT_NE(reason.toStdString().find(row.Reason), std::string::npos) << reason.toStdString();
    // The reason stays readable after the signal, for a caller that was not connected to it.
    EXPECT_EQ(engine->FailureReason(), reason);
    // The hook gets nothing from a failed engine, and no new search is started.
    EXPECT_FALSE(engine->CalculateMove(game, TSearchLimits { 50 }, from, to, promotion));
    EXPECT_EQ(from, Square::None);
    EXPECT_FALSE(engine->Go(game, TSearchLimits { 50 }));
    // The process may outlive the report for a moment, so its end is waited for.
    ASSERT_TRUE(WaitUntil([&] { return ChildProcesses().empty(); }, 3000));
    // Counted last, after the process has gone, so that its end cannot have added a second report.
    EXPECT_EQ(Failures, 1);
}

INSTANTIATE_TEST_SUITE_P(Fake, EngineFailure,
    ::testing::Values(FailureRow { "Missing", "", false, "could not be started" },
        FailureRow {
            "Silent", "silent", false, "did not answer as a UCI chess engine within 1.5 s" },
        FailureRow { "NoUciOk", "no-uciok", false, "did not answer as a UCI chess engine" },
        FailureRow { "NoReadyOk", "no-readyok", false, "did not say it was ready" },
        FailureRow { "GarbageFlood", "garbage-flood", false, "sends text that is no" },
        FailureRow { "CrashesAtGo", "crashes", false, "Fake Engine 1.0 crashed" },
        FailureRow { "ExitsAtGo", "exits", false, "ended by itself (exit code 3)" },
        FailureRow { "HangsAtGo", "hangs", false, "did not play a move in time" },
        FailureRow { "IllegalMove", "illegal", false, "\"e2e5\" is not legal" },
        FailureRow { "GarbageMove", "garbage", false, "\"zz99\" cannot be read" },
        FailureRow { "NoMove", "no-move", false, "found no move" },
        FailureRow { "IgnoresStop", "ignores-stop", true, "did not stop thinking" }),
    [](const auto& info) { return info.param.Name; });

} // namespace
