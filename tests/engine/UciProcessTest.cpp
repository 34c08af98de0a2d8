// quorvane-engine as a real process, driven through its standard input and output the way a
// chess GUI drives it.
#include "support/TestBoards.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

using namespace quorvane;
using namespace quorvane::test;
using Clock = std::chrono::steady_clock;

namespace {

// Owns one child process and the parent's ends of two pipes. The destructor releases whatever is
// still held, so a test that leaves early through a fatal assertion does not leave an engine
// running.
class EngineProcess {
public:
    EngineProcess()
    {
        // In each pair, index 0 is the read end and index 1 the write end. toChild carries the
        // test's commands, fromChild the engine's answers.
        int toChild[2], fromChild[2];
        // On failure the fields keep their -1, which makes Started() false.
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        FPid = fork();
        if (FPid == 0) {
            // Descriptors 0 and 1 stay open across execl, so the engine finds the pipes as its
            // ordinary standard input and output.
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            // The child must drop its own copy of the write end of its input. While it held one,
            // closing FIn in the parent would not produce an end of input.
            close(toChild[1]);
            close(fromChild[0]);
            execl(QUORVANE_ENGINE_PATH, QUORVANE_ENGINE_PATH, nullptr);
            // Reached only when execl fails. _exit skips the exit handlers and the buffered output
            // that fork copied from the test program. The parent then reads "<eof>".
            _exit(127);
        }
        close(toChild[0]);
        // With this copy left open, read() would not report end of file after the engine has gone,
        // and ReadLine would wait out its limit instead.
        close(fromChild[1]);
        FIn = toChild[1];
        FOut = fromChild[0];
    }
    ~EngineProcess()
    {
        if (FIn >= 0) close(FIn);
        if (FOut >= 0) close(FOut);
        if (FPid > 0) {
            // After a successful Wait() FPid is -1 and this is skipped. Otherwise the child is
            // killed and then reaped, so that no zombie stays behind for the rest of the test run.
            kill(FPid, SIGKILL);
            waitpid(FPid, nullptr, 0);
        }
    }
    // Tells that the pipes and the fork succeeded, not that execl did: a program that could not be
    // run shows up later, at the first read.
    bool Started() const { return FPid > 0 && FIn >= 0; }

    // The assertion needs a void function, and its failure leaves only Send, not the calling test.
    // write() goes straight to the pipe, so there is no buffer to flush before the engine sees the
    // command.
    void Send(const std::string& line)
    {
        const std::string text = line + "\n";
        ASSERT_EQ(write(FIn, text.data(), text.size()), ssize_t(text.size()));
    }

    // The next line, or "<timeout>" when none arrives within the time.
    std::string ReadLine(std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        // Fixed once, so a line that arrives in several pieces gets one limit in total and not a
        // new one for each piece.
        const auto deadline = Clock::now() + limit;
        for (;;) {
            // The buffer is searched before the clock is looked at, so a line already received is
            // returned even when the time is up. One read may bring several lines: "a\nb\n"
            // returns "a" now and leaves "b\n" for the next call.
            const size_t nl = FBuffer.find('\n');
            if (nl != std::string::npos) {
                std::string line = FBuffer.substr(0, nl);
                FBuffer.erase(0, nl + 1);
                return line;
            }
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return "<timeout>";
            pollfd p { FOut, POLLIN, 0 };
            // A timeout (0) and an interrupted call (-1) both go round again, and the deadline
            // check above decides whether to give up.
            if (poll(&p, 1, int(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t n = read(FOut, chunk, sizeof chunk);
            // Zero means that the engine's end of the pipe is closed. Text of an unfinished last
            // line stays in FBuffer and is not returned.
            if (n <= 0) return "<eof>";
            FBuffer.append(chunk, size_t(n));
        }
    }

    // Reads until a line starting with the prefix; returns it (or a timeout/eof marker).
    std::string ReadUntil(const std::string& prefix, std::vector<std::string>* seen = nullptr,
        std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        const auto deadline = Clock::now() + limit;
        for (;;) {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            std::string line = ReadLine(std::max(left, std::chrono::milliseconds(1)));
            // rfind with position 0 is a "starts with" test. The markers "<timeout>" and "<eof>"
            // also end the loop, so callers must compare the result with what they expected. Lines
            // passed over are lost unless seen is given, and the returned line is not among them.
            if (line.rfind(prefix, 0) == 0 || line[0] == '<') return line;
            if (seen) seen->push_back(line);
        }
    }

    // Closes the engine's input and returns its exit status, or -1 when it has not ended
    // within the bound (the destructor then kills it).
    int Wait(std::chrono::seconds limit = std::chrono::seconds(120))
    {
        // End of input is what tells the engine that no more commands come. FIn becomes -1 so that
        // the destructor does not close the same number again; after this Send cannot be used.
        close(FIn);
        FIn = -1;
        const auto deadline = Clock::now() + limit;
        int status = 0;
        // WNOHANG returns 0 at once while the child still runs, which lets the loop keep its own
        // time bound. A plain waitpid would block for as long as the engine hangs.
        while (waitpid(FPid, &status, WNOHANG) != FPid) {
            if (Clock::now() >= deadline) return -1;
            usleep(10000);
        }
        // The child is reaped and its number may be given to another process, so the destructor
        // must not send a signal to it.
        FPid = -1;
        // This is the raw wait status, not the exit code. It is 0 only for a normal exit with code
        // 0; on Linux exit code 1 reads as 256, and death by a signal is nonzero too.
        return status;
    }

private:
    pid_t FPid = -1;
    int FIn = -1, FOut = -1;
    std::string FBuffer;
};

} // namespace

// The referee, a separate game record, receives each move the engine answers and must accept it.
// Its callbacks end the loop on mate or draw.
TEST(UciProcess, PlaysWholeGamesAgainstItselfWithLegalMovesOnly)
{
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send("uci");
    ASSERT_EQ(engine.ReadUntil("uciok"), "uciok");

    int gamesEnded = 0;
    for (int game = 0; game < 3; ++game) {
        engine.Send("ucinewgame");
        TChessGame referee;
        bool over = false;
        referee.OnMate = [&](TChessGame*, Square, Square) { over = true; };
        referee.OnDraw = [&](TChessGame*) { over = true; };
        std::string moves;
        // Different depths per side and per game give different games.
        for (int ply = 0; ply < 240 && !over; ++ply) {
            // Game 0 runs through depths 1, 2, 3, 1 and so on, and game 1 starts at 2. White's own
            // moves in game 0 are searched at 1, 3, 2, since its plies go up by two.
            const int depth = 1 + (ply + game) % 3;
            // The whole game is sent again for each move. Every entry in moves brings its own
            // leading space, so the text reads "moves e2e4 e7e5"; before the first move the word
            // is left out.
            engine.Send("position startpos" + (moves.empty() ? "" : " moves" + moves));
            engine.Send("go depth " + std::to_string(depth));
            const std::string reply = engine.ReadUntil("bestmove ");
            ASSERT_EQ(reply.rfind("bestmove ", 0), 0u) << reply;
            // "bestmove " has nine characters. From "bestmove e7e8q" this leaves "e7e8q", whose
            // fifth letter has to reach the referee before ExecuteMove makes the promotion.
            const std::string m = reply.substr(9);
            ASSERT_GE(m.size(), 4u) << reply;
            ASSERT_NE(m, "0000") << "the referee still sees a legal move";
            if (m.size() == 5) referee.SetPromotionPiece(m[4]);
            ASSERT_TRUE(referee.ExecuteMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2))))
                << "illegal move " << m << " in " << ToFen(referee);
            moves += " " + m;
        }
        gamesEnded += over ? 1 : 0;
        // A game can also end in a draw with legal moves left, where the engine would still answer
        // with one. Only mate and stalemate must give "0000".
        if (over && !referee.HasLegalMove()) {
            engine.Send("position startpos moves" + moves);
            engine.Send("go depth 2");
            EXPECT_EQ(engine.ReadUntil("bestmove "), "bestmove 0000");
        }
    }
    EXPECT_GE(gamesEnded, 1);
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(), 0);
}

// A chess GUI's timed game: each side's clock runs while the engine thinks, less the time
// between "go" and "bestmove", plus the increment; the engine plays both sides and must never
// run out of time nor take more than a second for a move.
TEST(UciProcess, TimedGameNeverLosesOnTime)
{
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send("uci");
    ASSERT_EQ(engine.ReadUntil("uciok"), "uciok");
    engine.Send("ucinewgame");
    engine.Send("isready");
    ASSERT_EQ(engine.ReadUntil("readyok"), "readyok");

    constexpr int Plies = 60;
    const long long increment = 100;
    long long clock[2] = { 10000, 10000 }; // White, Black (ms)
    TChessGame referee;
    bool over = false;
    referee.OnMate = [&](TChessGame*, Square, Square) { over = true; };
    referee.OnDraw = [&](TChessGame*) { over = true; };
    std::string moves;
    int played = 0;
    for (; played < Plies && !over; ++played) {
        const int side = referee.WhiteToMove() ? 0 : 1;
        engine.Send("position startpos" + (moves.empty() ? "" : " moves" + moves));
        const auto start = Clock::now();
        engine.Send("go wtime " + std::to_string(clock[0]) + " btime " + std::to_string(clock[1])
            + " winc " + std::to_string(increment) + " binc " + std::to_string(increment));
        const std::string reply = engine.ReadUntil("bestmove ", nullptr, std::chrono::seconds(5));
        const long long used
            = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        ASSERT_EQ(reply.rfind("bestmove ", 0), 0u) << reply;
        EXPECT_LE(used, 1000) << "ply " << played;
        clock[side] -= used;
        // Checked before the increment is added, so the increment cannot hide an overrun. With
        // 10000 ms and 300 used, the clock falls to 9700 and then rises to 9800.
        ASSERT_GT(clock[side], 0) << "lost on time at ply " << played;
        clock[side] += increment;
        const std::string m = reply.substr(9);
        ASSERT_GE(m.size(), 4u) << reply;
        if (m.size() == 5) referee.SetPromotionPiece(m[4]);
        ASSERT_TRUE(referee.ExecuteMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2))))
            << "illegal move " << m << " in " << ToFen(referee);
        moves += " " + m;
    }
    EXPECT_TRUE(over || played == Plies);
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(), 0);
}

// A time control of moves in a time, where the GUI loses some time on every move (less than the
// engine's default overhead): the last move before the control must leave time on the clock.
TEST(UciProcess, ATimeControlIsReachedDespiteTheGuisLag)
{
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    constexpr int MovesPerControl = 4;
    constexpr long long Lag = 80; // ms lost outside the engine on every move
    long long clock[2] = { 1200, 1200 }; // White, Black (ms), for MovesPerControl moves each
    TChessGame referee;
    std::string moves;
    for (int ply = 0; ply < 2 * MovesPerControl; ++ply) {
        const int side = referee.WhiteToMove() ? 0 : 1;
        // Plies 0 and 1 are each side's first move and give 4; plies 6 and 7 give 1.
        const int movesToGo = MovesPerControl - ply / 2;
        engine.Send("position startpos" + (moves.empty() ? "" : " moves" + moves));
        const auto start = Clock::now();
        engine.Send("go wtime " + std::to_string(clock[0]) + " btime " + std::to_string(clock[1])
            + " movestogo " + std::to_string(movesToGo));
        const std::string reply = engine.ReadUntil("bestmove ", nullptr, std::chrono::seconds(5));
        ASSERT_EQ(reply.rfind("bestmove ", 0), 0u) << reply;
        // The lag is part of the amount subtracted: 200 ms of thinking takes 280 off the clock.
        // Four moves lose 320 of the 1200 ms to lag, which leaves less than 880 for thinking.
        clock[side]
            -= std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()
            + Lag;
        ASSERT_GT(clock[side], 0) << "lost on time at ply " << ply << " with " << movesToGo
                                  << " moves to go";
        const std::string m = reply.substr(9);
        // No promotion piece is set because a pawn needs at least five moves to promote and each
        // side makes four.
        ASSERT_TRUE(referee.ExecuteMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2)))) << m;
        moves += " " + m;
    }
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(UciProcess, AnswersIsReadyDuringASearchAndStopsOnStop)
{
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send(
        "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    engine.Send("go depth 30");
    // Waiting for this line makes sure that the search is under way before "isready" is sent.
    ASSERT_EQ(engine.ReadUntil("info depth 3").rfind("info depth 3", 0), 0u);
    engine.Send("isready");
    std::vector<std::string> before;
    EXPECT_EQ(engine.ReadUntil("readyok", &before), "readyok");
    for (const std::string& line : before)
        EXPECT_EQ(line.rfind("bestmove", 0), std::string::npos) << "the search ended by itself";

    const auto stopped = Clock::now();
    engine.Send("stop");
    // The read waits longer than the two seconds allowed below, so a late answer is reported as
    // slow and not as missing.
    const std::string best = engine.ReadUntil("bestmove ", nullptr, std::chrono::seconds(5));
    EXPECT_LT(Clock::now() - stopped, std::chrono::seconds(2));
    ASSERT_EQ(best.rfind("bestmove ", 0), 0u) << best;
    TChessGame referee;
    SetFen(referee, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    EXPECT_TRUE(referee.IsLegalMove(Sq(best.substr(9, 2)), Sq(best.substr(11, 2)))) << best;

    engine.Send("isready");
    // ReadLine and not ReadUntil: the very next line must be the answer, so no search output may
    // follow "bestmove".
    EXPECT_EQ(engine.ReadLine(), "readyok");
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(UciProcess, InfiniteSearchHoldsItsMoveUntilStop)
{
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    // Few moves: the iterations run out quickly, yet the best move waits for "stop".
    engine.Send("position fen 7k/8/8/8/8/8/8/K7 w - - 0 1");
    engine.Send("go infinite");
    engine.Send("isready");
    std::vector<std::string> lines;
    EXPECT_EQ(engine.ReadUntil("readyok", &lines), "readyok");
    // Silence is the expected result here. A "bestmove" sent before "readyok" would have gone into
    // lines, and the read after "stop" would then time out.
    const std::string early = engine.ReadUntil("bestmove", &lines, std::chrono::milliseconds(400));
    EXPECT_EQ(early, "<timeout>");
    engine.Send("stop");
    const std::string best = engine.ReadUntil("bestmove ", &lines, std::chrono::seconds(5));
    // White has only the king on a1, so every legal move starts with that square.
    EXPECT_EQ(best.rfind("bestmove a1", 0), 0u) << best;
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(UciProcess, EndOfInputLetsTheSearchFinish)
{
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send("position startpos moves e2e4");
    engine.Send("go depth 3");
    // Wait closes the input right behind "go", so end of input arrives while the engine may still
    // be searching. It must exit with 0 by itself within the default bound.
    const int status = engine.Wait();
    EXPECT_EQ(status, 0);
}

TEST(UciProcess, PerftAnswersIsReadyStopAndQuit)
{
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send("position startpos");
    engine.Send("go perft 7"); // minutes of counting
    engine.Send("isready");
    EXPECT_EQ(engine.ReadUntil("readyok"), "readyok");
    engine.Send("stop");
    const std::string stopped = engine.ReadUntil("info string perft stopped");
    EXPECT_EQ(stopped.rfind("info string perft stopped after ", 0), 0u) << stopped;
    // A second count is started so that "quit" has a running one to interrupt; the first was ended
    // by "stop".
    engine.Send("go perft 7");
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(UciProcess, EndOfInputAfterATooDeepGoExits)
{
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send("position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    engine.Send("go depth 60");
    // The trailing space in the comparison requires more text after the depth. Reading this line
    // first means that the engine has handled "go" before its input closes.
    EXPECT_EQ(engine.ReadUntil("info string depth 60").rfind("info string depth 60 ", 0), 0u);
    EXPECT_EQ(engine.Wait(), 0);
}

namespace {

// Thirty queens: every move leads into a capture search that would run for hours.
const char* const CaptureStorm = "qqqqkqqq/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQKQQQ w - - 0 1";

// Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. Then must be an empty string and not null when there is nothing to send, as the
// test reads its first character.
struct StormCase {
    const char* Name;
    const char* Go;
    const char* Then; // sent a moment after "go", or nothing
};

void PrintTo(const StormCase& c, std::ostream* os) { *os << c.Name; }

class CaptureStormSearch : public ::testing::TestWithParam<StormCase> { };

} // namespace

TEST_P(CaptureStormSearch, AnswersALegalMoveSoonAndStaysResponsive)
{
    const StormCase& c = GetParam();
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send(std::string("position fen ") + CaptureStorm);
    engine.Send(c.Go);
    if (*c.Then) {
        // The 300 ms let the search get going, so the command arrives in the middle of it.
        usleep(300000);
        engine.Send(c.Then);
    }
    // Generous bounds: only a search that does not end fails, on a loaded machine too.
    const std::string best = engine.ReadUntil("bestmove ", nullptr, std::chrono::seconds(5));
    ASSERT_EQ(best.rfind("bestmove ", 0), 0u) << best;
    TChessGame referee;
    SetFen(referee, CaptureStorm);
    EXPECT_TRUE(referee.IsLegalMove(Sq(best.substr(9, 2)), Sq(best.substr(11, 2)))) << best;
    engine.Send("isready");
    EXPECT_EQ(engine.ReadUntil("readyok", nullptr, std::chrono::seconds(5)), "readyok");

    // Quitting during such a search is answered at once too.
    engine.Send("go depth 1");
    // No pause this time: "quit" follows directly on "go". The five-second bound replaces the
    // default of 120, which would let a slow exit pass.
    engine.Send("quit");
    EXPECT_EQ(engine.Wait(std::chrono::seconds(5)), 0);
}

// clang-format off
const StormCase StormCases[] = {
    { "DepthOneThenStop", "go depth 1",                "stop" },
    { "InfiniteThenStop", "go infinite",               "stop" },
    { "ClockAlone",       "go wtime 1500 btime 1500",  "" },
    { "ClockThenStop",    "go wtime 60000 btime 60000", "stop" },
    { "MoveTimeAlone",    "go movetime 300",           "" },
    { "NodesAlone",       "go nodes 5000",             "" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(UciProcess, CaptureStormSearch, ::testing::ValuesIn(StormCases),
    [](const auto& info) { return std::string(info.param.Name); });
