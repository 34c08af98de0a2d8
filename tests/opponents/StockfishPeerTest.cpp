// Debian's Stockfish as a real outside engine: the handshake, its Elo setting, and moves played
// through the board hook's ask-again loop from a game with moves. Skipped without Stockfish.
#include "opponents/EngineDiscovery.h"
#include "opponents/UciEngineProcess.h"

#include "OpponentsTestSupport.h"
#include "support/TestBoards.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::opponents;
using namespace quorvane::test;

namespace {

QString StockfishProgram()
{
    QString program = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
    // The search path comes first; /usr/games, where Debian puts the program, may be missing from
    // it. Empty when neither place has it.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(
            QStringLiteral("stockfish"), { QStringLiteral("/usr/games") });
    return program;
}

TEST(StockfishPeer, PlaysAtALimitedEloThroughTheBoardHook)
{
    const QString program = StockfishProgram();
    if (program.isEmpty()) GTEST_SKIP() << "stockfish is not installed";

    TUciEngine engine(program);
    engine.SetStrength(1500);
    engine.Start();
    // Waiting for the end of Starting rather than for Ready lets a failed handshake end the wait
    // at once, and the next check then prints its reason.
    ASSERT_TRUE(WaitUntil([&] { return engine.State() != TEngineState::Starting; }, 10000));
    ASSERT_EQ(engine.State(), TEngineState::Ready) << engine.FailureReason().toStdString();
    EXPECT_TRUE(engine.Name().startsWith(QStringLiteral("Stockfish")))
        << engine.Name().toStdString();
    // Compared as numbers so that a mismatch prints readable values.
    EXPECT_EQ(int(engine.Strength().Method), int(TStrengthMethod::LimitStrength));
    EXPECT_EQ(engine.Strength().Value, 1500);

    TChessGame game;
    game.NewGame();
    // Seven half-moves leave Black to move. The engine then plays four more, two for each side.
    Play(game, "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4");
    engine.NewGame();
    for (int i = 0; i < 4; ++i) {
        Square from, to;
        char promotion;
        // The first call asks for a search and returns false; the repeated calls let the event
        // loop run until one of them hands over the move.
        ASSERT_TRUE(WaitUntil(
            [&] { return engine.CalculateMove(game, TSearchLimits { 100 }, from, to, promotion); },
            10000))
            << "move " << i << ": " << engine.FailureReason().toStdString();
        // The promotion piece has to be set before the move is executed, since ExecuteMove takes
        // only the two squares.
        game.SetPromotionPiece(promotion);
        ASSERT_TRUE(game.ExecuteMove(from, to)) << SquareText(from) << SquareText(to);
    }

    bool ended = false;
    // Connected before Quit, so the signal cannot be missed.
    QObject::connect(&engine, &TUciEngine::Ended, [&] { ended = true; });
    engine.Quit();
    ASSERT_TRUE(WaitUntil([&] { return ended; }, 3000));
    EXPECT_TRUE(ChildProcesses().empty());
}

TEST(StockfishPeer, IsFoundOnTheMachine)
{
    if (StockfishProgram().isEmpty()) GTEST_SKIP() << "stockfish is not installed";
    TEngineDiscovery discovery;
    bool finished = false;
    QObject::connect(&discovery, &TEngineDiscovery::Finished, [&] { finished = true; });
    discovery.Start();
    ASSERT_TRUE(WaitUntil([&] { return finished; }, 10000));
    const auto& found = discovery.Found();
    const auto it = std::find_if(found.begin(), found.end(),
        [](const TFoundEngine& e) { return e.Name.startsWith(QStringLiteral("Stockfish")); });
    // Stops the test here if nothing was found, because the next line reads through the iterator.
    ASSERT_NE(it, found.end());
    EXPECT_TRUE(it->OffersElo);
    // The first search's probes must be gone before the second starts, or the last check could
    // count them.
    EXPECT_TRUE(WaitUntil([] { return ChildProcesses().empty(); }, 3000));
    // A second search in the same run answers from what the first found.
    TEngineDiscovery again;
    bool finishedAgain = false;
    QObject::connect(&again, &TEngineDiscovery::Finished, [&] { finishedAgain = true; });
    again.Start();
    // Not running straight after Start means that no probe was launched; Finished is still awaited
    // through the event loop, within a much shorter bound.
    EXPECT_TRUE(again.Running() == false);
    ASSERT_TRUE(WaitUntil([&] { return finishedAgain; }, 1000));
    EXPECT_EQ(again.Found().size(), found.size());
    EXPECT_TRUE(ChildProcesses().empty());
}

} // namespace
