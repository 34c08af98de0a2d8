// The board's surface and its search thread: properties, the computer's moves arriving on the
// window thread, stopping, the custom engine, idling, and destruction during a search.
#include "support/BoardTestSupport.h"

#include <sys/resource.h>

#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

using namespace quorvane;
using namespace quorvane::test;
using Clock = std::chrono::steady_clock;

namespace {

// A middlegame position with castling open to both sides and many captures. At depth 8 a search of
// it is still running when a test stops it or destroys the board.
const char* const Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";

// Turns animation off before a test makes its first move. Tests of the values at creation use
// TChessBrd directly, because this wrapper has already changed one of them.
struct Board {
    std::unique_ptr<TChessBrd> B = std::make_unique<TChessBrd>();
    Board() { B->SetAnimateMoves(false); }
    TChessBrd* operator->() { return B.get(); }
};

} // namespace

TEST(BoardSurface, ValuesAtCreation)
{
    TChessBrd b;
    // The size follows from the border and squares checked below: 2 * 24 + 8 * 40 = 368.
    EXPECT_EQ(b.width(), 368);
    EXPECT_EQ(b.height(), 368);
    EXPECT_TRUE(b.AnimateMoves());
    EXPECT_EQ(b.AnimationDelay(), 0);
    EXPECT_FALSE(b.BoardLines());
    EXPECT_EQ(b.BorderColor(), QColor(0, 0, 0));
    // Four castling rights, one bit each, all set: 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(b.CastlingAllowed().Bits(), 15);
    EXPECT_FALSE(b.ComputerPlaysBlack());
    EXPECT_FALSE(b.ComputerPlaysWhite());
    EXPECT_FALSE(b.Thinking());
    EXPECT_EQ(b.CoordFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(b.CoordFont().pointSize(), 7);
    EXPECT_EQ(b.CoordFontColor(), QColor(255, 255, 255));
    EXPECT_EQ(b.CurrentMove(), 1);
    EXPECT_TRUE(b.CustomPieceSet().isNull());
    EXPECT_EQ(b.DisplayCoords().Bits(), 0);
    EXPECT_FALSE(b.CustomEngine());
    EXPECT_EQ(b.EnPassant(), Square::None);
    EXPECT_EQ(b.LineStyle().color(), QColor(0, 0, 0));
    EXPECT_EQ(b.LineStyle().width(), 1);
    EXPECT_EQ(b.Position(), StartPositionText);
    EXPECT_FALSE(b.Resizable());
    EXPECT_EQ(b.ResizeMinSize(), 100);
    EXPECT_EQ(b.ResizeMaxSize(), 1000);
    EXPECT_EQ(b.SearchDepth(), 1);
    EXPECT_EQ(b.SizeOfBorder(), 24);
    EXPECT_EQ(b.SizeOfSquare(), 40);
    EXPECT_EQ(b.SquareColorDark(), QColor(128, 128, 128));
    EXPECT_EQ(b.SquareColorLight(), QColor(192, 192, 192));
    EXPECT_FALSE(b.WhiteOnTop());
    EXPECT_TRUE(b.WhiteToMove());
    EXPECT_EQ(b.ThinkingPriority(), TThreadPriority::tpNormal);
    EXPECT_EQ(b.Version(), "");
    EXPECT_EQ(b.PromotionPiece(), 'q');
    // An ordinary board has its search thread from the start, although nothing is being thought
    // about yet. A board made with true as its second argument has none, as the next test shows.
    EXPECT_NE(b.SearchThread(), nullptr);
    EXPECT_FALSE(b.FirstPaintDone());
}

TEST(BoardSurface, SettersThatClampOrDoNothing)
{
    TChessBrd b;
    // Each pair is the depth written and the depth read back. The range is 1 to 8: 0 and -3 come
    // back as 1, 9 and 100 as 8, and both ends and 5 are kept.
    const std::pair<int, int> depths[]
        = { { 0, 1 }, { -3, 1 }, { 9, 8 }, { 100, 8 }, { 5, 5 }, { 1, 1 }, { 8, 8 } };
    for (auto [written, read] : depths) {
        b.SetSearchDepth(written);
        EXPECT_EQ(b.SearchDepth(), read) << written;
    }
    // Thinking reports what the search is doing, so writing true neither starts a search nor
    // changes what is read.
    b.SetThinking(true);
    EXPECT_FALSE(b.Thinking());
    b.SetVersion("9.9");
    EXPECT_EQ(b.Version(), "");
    b.SetResizeMinSize(2000); // above the maximum: the maximum
    EXPECT_EQ(b.ResizeMinSize(), 1000);
    // The two limits hold each other in order, so the minimum has to come down from 1000 first.
    // With it at 150, a maximum of 50 is raised to 150, while 900 is taken as written.
    b.SetResizeMinSize(150);
    b.SetResizeMaxSize(50); // below the minimum: the minimum
    EXPECT_EQ(b.ResizeMaxSize(), 150);
    b.SetResizeMaxSize(900);
    EXPECT_EQ(b.ResizeMaxSize(), 900);

    // With no search thread on this board, starting and stopping must both cope with a null
    // SearchThread. The stop still records that thinking was stopped.
    TChessBrd designed(nullptr, true);
    EXPECT_EQ(designed.SearchThread(), nullptr);
    EXPECT_FALSE(designed.Thinking());
    designed.StartThinking(); // nothing to start
    designed.StopThinking();
    EXPECT_TRUE(designed.ThinkingStopped());
}

// The person's move is made and painted inside MakeMove, then the search thread works out Black's
// reply, which is made on the window thread through the same OnLegalMove handler. The log
// therefore holds two pairs, each a move followed by its paint.
TEST(BoardThread, AnswersAPersonsMoveOnTheWindowThread)
{
    Board b;
    b->SetComputerPlaysBlack(true);
    b->SetSearchDepth(2);
    std::vector<std::string> log;
    bool onWindowThread = true;
    b->OnLegalMove = [&](TChessGame*, Square o, Square n) {
        // Joined with the earlier result, so a single call on the wrong thread leaves the flag
        // false for good.
        onWindowThread = onWindowThread && QThread::currentThread() == qApp->thread();
        log.push_back(SquareName(o) + "-" + SquareName(n));
    };
    b->OnPaint = [&](TChessGame*) { log.push_back("Paint"); };
    ASSERT_TRUE(b->MakeMove(Square::E2, Square::E4));
    // It was Black's turn after e2-e4, so White to move again means the reply has been made.
    ASSERT_TRUE(WaitFor([&] { return b->WhiteToMove(); }));
    EXPECT_TRUE(onWindowThread);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "E2-E4");
    EXPECT_EQ(log[1], "Paint");
    EXPECT_EQ(log[3], "Paint");
    // The reply was legal in the position after e2-e4 and is in the record.
    TChessGame referee;
    Play(referee, "e2e4");
    // Move 1, Black's half: the reply itself. The squares are read from the record because the
    // test does not fix which move the search picks.
    const MoveInfo& reply = b->MoveHistory(1, false);
    EXPECT_TRUE(referee.IsLegalMove(reply.OldSq, reply.NewSq));
    EXPECT_EQ(log[2], SquareName(reply.OldSq) + "-" + SquareName(reply.NewSq));
    // The move can be on the board a moment before the thread has gone back to rest, so parking is
    // awaited before Thinking is checked.
    EXPECT_TRUE(WaitFor([&] { return b->SearchThread()->IsParked(); }));
    EXPECT_FALSE(b->Thinking());
}

// The search takes its position on the window thread: released while a move is still being made
// there (here from the move's own handler, with the side to move already changed and the rest of
// the move, its en passant square among it, still to come), the thread starts no search until the
// move is made, then answers it.
TEST(BoardThread, TheSearchNeverReadsAMoveStillBeingMade)
{
    Board b;
    b->SetComputerPlaysBlack(true);
    b->SetSearchDepth(1);
    std::atomic<bool> started { false };
    b->SearchThread()->CalculationStarted = [&] { started = true; };
    bool startedDuringTheMove = false;
    b->OnLegalMove = [&](TChessGame*, Square, Square) {
        if (b->WhiteToMove()) return; // the computer's reply
        b->ResumeThinking();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        startedDuringTheMove = started;
    };
    ASSERT_TRUE(b->MakeMove(Square::D2, Square::D4));
    EXPECT_FALSE(startedDuringTheMove);
    ASSERT_TRUE(WaitFor([&] { return b->WhiteToMove(); }));
    EXPECT_TRUE(started);
}

TEST(BoardThread, WritingComputerPlaysWhiteStartsASearchAtOnce)
{
    Board b;
    b->SetSearchDepth(1);
    b->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return !b->WhiteToMove(); }));
    // After White's first move the record ends at move 1 with Black to move.
    EXPECT_EQ(b->LastMove(), 1);
    EXPECT_FALSE(b->LastWhiteToMove());
}

// King and queen against king, with the computer on both sides. The game may end in mate or in a
// draw depending on the depth, so either event counts as the end.
TEST(BoardThread, PlaysBothSidesToTheEndAndThenStaysParked)
{
    for (int depth : { 1, 2 }) {
        Board b;
        SetFen(*b.B, "4k3/8/8/8/8/8/3QK3/8 w - -");
        b->SetSearchDepth(depth);
        bool over = false;
        b->OnMate = [&](TChessGame*, Square, Square) { over = true; };
        b->OnDraw = [&](TChessGame* s) {
            over = true;
            // As the game window does: the computer leaves the board alone after a draw.
            static_cast<TChessBrd*>(s)->SetComputerPlaysWhite(false);
            static_cast<TChessBrd*>(s)->SetComputerPlaysBlack(false);
        };
        // Black is written first, while White is to move, so it gives the computer nothing to do.
        // Writing White then starts the game with both sides already set.
        b->SetComputerPlaysBlack(true);
        b->SetComputerPlaysWhite(true);
        ASSERT_TRUE(WaitFor([&] { return over; }, 60000)) << "depth " << depth;
        ASSERT_TRUE(WaitFor([&] { return b->SearchThread()->IsParked(); }));
        // Cycles counts the passes of the thread's loop. An equal count after a pause shows that
        // it really sleeps; IsParked alone could be true at the moment of asking and false in
        // between.
        const auto cycles = b->SearchThread()->Cycles.load();
        Spin(300);
        EXPECT_EQ(b->SearchThread()->Cycles.load(), cycles) << "the thread went on cycling";
        EXPECT_TRUE(b->SearchThread()->IsParked());
    }
}

TEST(BoardThread, MateLeavesTheThreadParkedWithoutSearchingAgain)
{
    Board b;
    SetFen(*b.B, "7k/8/6K1/8/8/8/8/Q7 w - -");
    b->SetSearchDepth(2);
    b->SetComputerPlaysBlack(true);
    // The queen covers the eighth rank and the king on g6 covers g7 and h7, so the king on h8 has
    // no square left.
    ASSERT_TRUE(b->MakeMove(Square::A1, Square::A8)); // mate: Black has no move
    ASSERT_TRUE(WaitFor([&] { return b->SearchThread()->IsParked(); }));
    const auto cycles = b->SearchThread()->Cycles.load();
    Spin(300);
    EXPECT_EQ(b->SearchThread()->Cycles.load(), cycles);
    // Index 7 of the position text is h8: the mated king still stands there, and no reply was
    // made.
    EXPECT_EQ(b->Position()[7], 'k');
}

TEST(BoardThread, ANewGameAfterAMateStopsTheNextGamesSearch)
{
    // The person mates; a new game with the computer playing White; a second new game while it
    // searches must stop that search before the board is reset, and no move may follow.
    Board b;
    SetFen(*b.B, "7k/8/6K1/8/8/8/8/Q7 w - -");
    b->SetComputerPlaysBlack(true);
    b->OnMate = [](TChessGame*, Square, Square) {};
    ASSERT_TRUE(b->MakeMove(Square::A1, Square::A8));
    ASSERT_TRUE(b->GameOver());
    ASSERT_TRUE(WaitFor([&] { return b->SearchThread()->IsParked(); }));
    b->NewGame();
    EXPECT_FALSE(b->GameOver());

    int moves = 0;
    b->OnLegalMove = [&](TChessGame*, Square, Square) { ++moves; };
    b->SetComputerPlaysBlack(false);
    // Deep enough that the search cannot finish before the second NewGame interrupts it.
    b->SetSearchDepth(8);
    b->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return b->Thinking(); }));
    b->NewGame();
    // Checked without waiting: NewGame must return only when the search has stopped, since the
    // board it resets is the one being searched.
    EXPECT_TRUE(b->SearchThread()->IsParked());
    EXPECT_FALSE(b->Thinking());
    // Gives a move already queued for the window thread time to arrive. It would raise the counter
    // or change the position.
    Spin(200);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(b->Position(), StartPositionText);
    EXPECT_TRUE(b->WhiteToMove());
}

TEST(BoardThread, NoComputerMoveAfterADrawUntilThePositionChanges)
{
    // The person takes the last black pawn: king against king, a draw, Black (the computer)
    // to move. The computer makes no move, not even when asked; after a step back the person
    // plays on and the computer answers.
    Board b;
    SetFen(*b.B, "4k3/8/8/8/8/8/3p4/4K3 w - -");
    b->SetSearchDepth(2);
    b->SetComputerPlaysBlack(true);
    int draws = 0, moves = 0;
    b->OnDraw = [&](TChessGame*) { ++draws; };
    b->OnLegalMove = [&](TChessGame*, Square, Square) { ++moves; };
    ASSERT_TRUE(b->MakeMove(Square::E1, Square::D2));
    ASSERT_TRUE(WaitFor([&] { return b->SearchThread()->IsParked(); }));
    Spin(200);
    // An explicit request must be refused too, since the position is still drawn.
    b->StartThinking();
    Spin(200);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(b->WhiteToMove());
    EXPECT_TRUE(b->SearchThread()->IsParked());

    // Stepping back restores the pawn and White's turn, and with them the computer's right to
    // answer. The step itself raises no OnLegalMove: the count of 3 is the capture, Kf2 and
    // Black's reply.
    ASSERT_TRUE(b->MoveBack());
    ASSERT_TRUE(b->MakeMove(Square::E1, Square::F2));
    ASSERT_TRUE(WaitFor([&] { return b->WhiteToMove(); }));
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(draws, 1);
}

TEST(BoardThread, StopThinkingDuringADeepSearchReturnsPromptlyWithoutAMove)
{
    Board b;
    SetFen(*b.B, Kiwipete);
    b->SetSearchDepth(8);
    int moves = 0;
    b->OnLegalMove = [&](TChessGame*, Square, Square) { ++moves; };
    b->SetComputerPlaysWhite(true);
    // Without this wait the stop could come before the search had begun, and the test would prove
    // nothing about interrupting one.
    ASSERT_TRUE(WaitFor([&] { return b->Thinking(); }));
    Spin(50);
    const auto start = Clock::now();
    b->StopThinking();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(b->Thinking());
    EXPECT_TRUE(b->SearchThread()->IsParked());
    EXPECT_TRUE(b->ThinkingStopped());
    Spin(100);
    // The result of an abandoned search must be dropped, not delivered late.
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(b->WhiteToMove());

    // A stop on a parked thread neither wakes it nor waits for a search: no cycle runs and the
    // thread stays parked. The bound only catches a wait that would never end, so it holds on a
    // loaded machine and under the thread sanitizer too.
    const std::uint64_t cycles = b->SearchThread()->Cycles;
    const auto again = Clock::now();
    b->StopThinking();
    EXPECT_LT(Clock::now() - again, std::chrono::seconds(2));
    EXPECT_EQ(b->SearchThread()->Cycles.load(), cycles);
    EXPECT_TRUE(b->SearchThread()->IsParked());
}

namespace {

// What ends a search from the window thread.
enum class Ending { Stop, NewGame, Destroy };

struct EndingCase {
    const char* Name;
    const char* Fen;
    int Depth;
    Ending How;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.Name; }

class SearchEnding : public ::testing::TestWithParam<EndingCase> { };

// Thirty queens: every move leads into a capture search that would run for hours.
const char* const CaptureStorm = "qqqqkqqq/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQKQQQ w - -";

} // namespace

TEST_P(SearchEnding, NeverWaitsOnTheSearch)
{
    const EndingCase& c = GetParam();
    auto b = std::make_unique<TChessBrd>();
    b->SetAnimateMoves(false);
    SetFen(*b, c.Fen);
    b->SetSearchDepth(c.Depth);
    int moves = 0;
    b->OnLegalMove = [&](TChessGame*, Square, Square) { ++moves; };
    b->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return b->Thinking(); }));
    Spin(100); // deep inside the search by now
    const auto start = Clock::now();
    switch (c.How) {
    case Ending::Stop:
        b->StopThinking();
        break;
    case Ending::NewGame:
        b->SetComputerPlaysWhite(false);
        b->NewGame();
        break;
    case Ending::Destroy:
        b.reset();
        break;
    }
    // Generous: only a wait that would never end fails, on a loaded machine and under the
    // thread sanitizer too.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    if (b) {
        EXPECT_TRUE(b->SearchThread()->IsParked());
        EXPECT_FALSE(b->Thinking());
    }
    Spin(100);
    EXPECT_EQ(moves, 0);
}

// clang-format off
const EndingCase EndingCases[] = {
    { "DeepSearchStopped",          Kiwipete,     8, Ending::Stop },
    { "CaptureStormStopped",        CaptureStorm, 1, Ending::Stop },
    { "CaptureStormByANewGame",     CaptureStorm, 1, Ending::NewGame },
    { "CaptureStormByDestruction",  CaptureStorm, 1, Ending::Destroy },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BoardThread, SearchEnding, ::testing::ValuesIn(EndingCases),
    [](const auto& info) { return std::string(info.param.Name); });

// The stop is called while the computer's move is still being delivered, so it must not wait for
// something that only the end of that delivery can bring. With the computer on both sides a second
// move would normally follow; the count staying at 1 shows that the stop holds.
TEST(BoardThread, AHandlerThatStopsTheComputerDuringItsMoveDoesNotLock)
{
    Board b;
    b->SetSearchDepth(1);
    int moves = 0;
    b->OnLegalMove = [&](TChessGame* s, Square, Square) {
        ++moves;
        static_cast<TChessBrd*>(s)->StopThinking(); // runs inside the computer's delivery
    };
    b->SetComputerPlaysBlack(true);
    b->SetComputerPlaysWhite(true);
    // The thread can also be parked before its first search, so the move has to be part of the
    // condition.
    ASSERT_TRUE(WaitFor([&] { return moves >= 1 && b->SearchThread()->IsParked(); }));
    Spin(200);
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(b->SearchThread()->IsParked());
}

TEST(BoardThread, IdleBoardMakesNoCycles)
{
    Board b;
    b->SetComputerPlaysBlack(true); // White to move: nothing for the computer to do
    b->StartThinking();
    ASSERT_TRUE(WaitFor([&] { return b->SearchThread()->IsParked(); }));
    const auto cycles = b->SearchThread()->Cycles.load();
    // Being started may cost a pass or two before the thread finds that it is not the computer's
    // turn and parks.
    EXPECT_LE(cycles, 2u);
    Spin(500);
    EXPECT_EQ(b->SearchThread()->Cycles.load(), cycles);
    ASSERT_TRUE(b->MakeMove(Square::E2, Square::E4));
    ASSERT_TRUE(WaitFor([&] { return b->WhiteToMove(); }));
    // The counter does move when there is work, so the equal counts above mean idleness and not a
    // dead counter.
    EXPECT_GT(b->SearchThread()->Cycles.load(), cycles);
}

TEST(BoardThread, PriorityIsAppliedAtOnceWhenWritten)
{
    Board b;
    b->StartThinking();
    // The thread's id is zero until it is running, and getpriority would take zero to mean the
    // caller.
    ASSERT_TRUE(WaitFor([&] { return b->SearchThread()->Tid() != 0; }));
    b->SetThinkingPriority(TThreadPriority::tpLower);
    // On Linux a thread id given with PRIO_PROCESS reads the nice value of that one thread. A
    // higher value is a lower priority, and going from 5 to 10 needs no privilege; the higher
    // priorities are therefore checked below through NiceValueOf alone.
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(b->SearchThread()->Tid())), 5);
    b->SetThinkingPriority(TThreadPriority::tpLowest);
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(b->SearchThread()->Tid())), 10);
    // The order of the seven values is kept, tpNormal in the middle.
    int previous = 100;
    for (auto p : { TThreadPriority::tpIdle, TThreadPriority::tpLowest, TThreadPriority::tpLower,
             TThreadPriority::tpNormal, TThreadPriority::tpHigher, TThreadPriority::tpHighest,
             TThreadPriority::tpTimeCritical }) {
        EXPECT_LT(NiceValueOf(p), previous);
        previous = NiceValueOf(p);
    }
    EXPECT_EQ(NiceValueOf(TThreadPriority::tpNormal), 0);
}

TEST(BoardThread, DestroyingABoardDuringASearchIsClean)
{
    auto b = std::make_unique<TChessBrd>();
    SetFen(*b, Kiwipete);
    b->SetSearchDepth(8);
    b->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return b->Thinking(); }));
    const auto start = Clock::now();
    // The destructor has to interrupt the depth 8 search and end the thread before the board's
    // memory goes; the time limit shows that it does not let the search run out.
    b.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    Spin(50); // any queued call for the board is dropped with it
}

// The host's handler takes the place of the search: it is called on the window thread, writes its
// answer into the two squares, and the board makes that move before MakeMove returns.
TEST(CustomEngine, ALegalAnswerIsExecutedDuringStartThinking)
{
    Board b;
    b->SetCustomEngine(true);
    b->SetComputerPlaysBlack(true);
    int asked = 0;
    b->OnCalculateMove = [&](TChessGame* s, Square& o, Square& n) {
        ++asked;
        EXPECT_FALSE(s->WhiteToMove());
        o = Square::E7;
        n = Square::E5;
    };
    ASSERT_TRUE(b->MakeMove(Square::E2, Square::E4));
    // Answered before MakeMove returned, on this thread.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(b->WhiteToMove());
    EXPECT_EQ(b->BoardChars()[Num(Square::E5)], 'p');
    EXPECT_FALSE(b->Thinking());
}

TEST(CustomEngine, RefusedAnswersAreReportedAndAskedAgain)
{
    struct Case {
        Square From, To;
    };
    // No answer at all, and a pawn move of three squares that the rules refuse.
    const Case cases[] = { { Square::None, Square::None }, { Square::E7, Square::E4 } };
    for (const Case& c : cases) {
        Board b;
        b->SetCustomEngine(true);
        b->SetComputerPlaysBlack(true);
        int asked = 0;
        std::vector<std::pair<Square, Square>> failed;
        b->OnCalculateMove = [&](TChessGame*, Square& o, Square& n) {
            ++asked;
            o = c.From;
            n = c.To;
        };
        b->OnCalculationFailed
            = [&](TChessGame*, Square o, Square n) { failed.emplace_back(o, n); };
        ASSERT_TRUE(b->MakeMove(Square::E2, Square::E4));
        // A refused answer is not asked for again at once, or a handler that keeps giving it would
        // hold MakeMove in a loop.
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].first, c.From);
        EXPECT_EQ(failed[0].second, c.To);
        // Still its turn and not stopped: the next event asks again.
        QEvent e(QEvent::User);
        // sendEvent delivers before it returns, so the second question can be checked directly.
        // The event's type carries no meaning here.
        QApplication::sendEvent(b.B.get(), &e);
        EXPECT_EQ(asked, 2);
    }
}

TEST(CustomEngine, NoQuestionAfterAMateUntilThePositionChanges)
{
    Board b;
    SetFen(*b.B, "7k/8/6K1/8/8/8/8/Q7 w - -");
    b->SetCustomEngine(true);
    b->SetComputerPlaysBlack(true);
    int asked = 0;
    b->OnCalculateMove = [&](TChessGame*, Square&, Square&) { ++asked; };
    b->OnMate = [](TChessGame*, Square, Square) {};
    ASSERT_TRUE(b->MakeMove(Square::A1, Square::A8));
    QEvent e(QEvent::User);
    QApplication::sendEvent(b.B.get(), &e);
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(b->MoveBack());
    // From b1 the queen leaves g8 free, so Black has a move and the engine is asked.
    ASSERT_TRUE(b->MakeMove(Square::A1, Square::B1));
    EXPECT_EQ(asked, 1);
}

TEST(CustomEngine, NoQuestionAfterAStopUntilAMoveIsMade)
{
    Board b;
    b->SetCustomEngine(true);
    int asked = 0;
    b->OnCalculateMove = [&](TChessGame*, Square& o, Square& n) {
        ++asked;
        // A legal move for White, so a question wrongly put here would also change the position.
        o = Square::E2;
        n = Square::E4;
    };
    b->SetComputerPlaysWhite(true); // its own StopThinking sets "thinking stopped"
    EXPECT_EQ(asked, 0);
    QEvent e(QEvent::User);
    QApplication::sendEvent(b.B.get(), &e);
    Spin(50);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(b->ThinkingStopped());
    // A person's move (here White's for the computer is White) clears it.
    b->SetComputerPlaysWhite(false);
    b->SetComputerPlaysBlack(true);
    ASSERT_TRUE(b->MakeMove(Square::D2, Square::D4));
    // The handler answers e2-e4 again, which is no move for Black. Only the fact that it was asked
    // counts.
    EXPECT_EQ(asked, 1);
}

TEST(CustomEngine, ResumeThinkingAsksAgainAfterAStop)
{
    Board b;
    b->SetCustomEngine(true);
    int asked = 0;
    b->OnCalculateMove = [&](TChessGame*, Square& o, Square& n) {
        ++asked;
        o = Square::E2;
        n = Square::E4;
    };
    b->SetComputerPlaysWhite(true);
    b->StartThinking();
    EXPECT_EQ(asked, 0); // stopped by the write
    b->ResumeThinking();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(b->WhiteToMove());
    EXPECT_FALSE(b->ThinkingStopped());
}

TEST(CustomEngine, EveryStopIsToldToTheHostOnlyWhileTheCustomEngineIsOn)
{
    struct Row {
        const char* Name;
        bool Custom;
        void (*Act)(TChessBrd&);
    };
    const Row rows[] = {
        { "StopThinking", true, [](TChessBrd& b) { b.StopThinking(); } },
        { "MoveBack", true, [](TChessBrd& b) { b.MoveBack(); } },
        { "NewGame", true, [](TChessBrd& b) { b.NewGame(); } },
        { "Position", true, [](TChessBrd& b) { b.SetPosition("init"); } },
        { "BuiltIn", false, [](TChessBrd& b) { b.StopThinking(); } },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Board b;
        ASSERT_TRUE(b->MakeMove(Square::E2, Square::E4));
        // The built-in engine's thread is parked before the outside engine takes over.
        b->StopThinking();
        b->SetCustomEngine(r.Custom);
        int told = 0;
        b->OnCustomEngineStopped = [&] { ++told; };
        r.Act(*b.B);
        EXPECT_EQ(told > 0, r.Custom);
    }
}

namespace {

// Holds the search thread at the start of its calculation until released or stopped.
struct HeldSearch {
    // Both flags are atomic because the test's thread and the search thread share them: the test
    // clears Hold, the search thread sets Held.
    std::atomic<bool> Hold { true };
    std::atomic<bool> Held { false };
    // The callback keeps a pointer to this object, so it must stay in place while a calculation
    // can run. Create it before starting the search; both tests have the thread parked again
    // before it goes.
    explicit HeldSearch(TChessThread& thread)
    {
        thread.CalculationStarted = [this, &thread] {
            Held = true;
            // The check of StopRequested lets StopThinking end the hold while Hold is still true.
            // Without it the stop would wait for a thread that never parks.
            while (Hold && !thread.StopRequested)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
};

} // namespace

TEST(BoardThread, BusyCursorWhileThinkingUntilTheMoveIsMade)
{
    Board b;
    b->SetSearchDepth(1);
    HeldSearch search(*b->SearchThread());
    const Qt::CursorShape before = b->cursor().shape();
    // Taken before the search starts, so the measured time covers the whole delay. The check below
    // allows ten milliseconds for a timer that fires slightly early.
    const auto start = Clock::now();
    b->SetComputerPlaysWhite(true);
    // The cursor waits for BusyCursorDelay so that short searches do not make it flicker. A depth
    // 1 search would be over by then, hence the hold.
    EXPECT_FALSE(b->BusyCursorShown());
    EXPECT_NE(b->cursor().shape(), Qt::BusyCursor);
    ASSERT_TRUE(WaitFor([&] { return b->BusyCursorShown(); }));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(TChessBrd::BusyCursorDelay - 10));
    // The thread marks itself thinking just before the hold begins.
    EXPECT_TRUE(WaitFor([&] { return search.Held.load(); }));
    EXPECT_EQ(b->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(b->WhiteToMove());

    search.Hold = false;
    ASSERT_TRUE(WaitFor([&] { return !b->WhiteToMove() && b->SearchThread()->IsParked(); }));
    EXPECT_FALSE(b->BusyCursorShown());
    EXPECT_EQ(b->cursor().shape(), before);
    // The timer is not left running: no busy cursor comes later.
    Spin(TChessBrd::BusyCursorDelay + 100);
    EXPECT_FALSE(b->BusyCursorShown());
    EXPECT_NE(b->cursor().shape(), Qt::BusyCursor);
}

TEST(BoardThread, BusyCursorGivesBackTheBoardsCursorOnStop)
{
    Board b;
    SetFen(*b.B, Kiwipete);
    b->SetSearchDepth(3);
    // A cursor other than the default, so that giving back a plain arrow would be noticed.
    b->setCursor(Qt::PointingHandCursor);
    HeldSearch search(*b->SearchThread());
    int moves = 0;
    b->OnLegalMove = [&](TChessGame*, Square, Square) { ++moves; };
    b->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return b->BusyCursorShown(); }));
    EXPECT_EQ(b->cursor().shape(), Qt::BusyCursor);

    // Hold is still true here; the stop request alone frees the thread, and no move comes of it.
    b->StopThinking();
    EXPECT_FALSE(b->BusyCursorShown());
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    Spin(TChessBrd::BusyCursorDelay + 100);
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(moves, 0);
}

// ---- The custom engine giving way to the built-in computer ----------------------------------

namespace {

struct GiveWayCase {
    const char* Name;
    bool BuiltInPlayedFirst; // the built-in computer answered a move before the custom engine came
    bool RefusedAnswer; // the custom engine's move is refused and it gives way at once
};
void PrintTo(const GiveWayCase& c, std::ostream* os) { *os << c.Name; }

class CustomEngineGivesWay : public ::testing::TestWithParam<GiveWayCase> { };

} // namespace

// The host hands the game to the built-in computer as the window does when its outside engine
// fails: the sides are written while the custom engine is on, then it is switched off and the
// computer resumed. The thread, parked all the while, must answer on the window thread, in the
// position as it stands then (the thread sanitizer build runs this test).
TEST_P(CustomEngineGivesWay, TheBuiltInComputerAnswersInThePositionAsItStands)
{
    const GiveWayCase& c = GetParam();
    Board b;
    b->SetSearchDepth(1);
    int moves = 0;
    bool onWindowThread = true;
    b->OnLegalMove = [&](TChessGame*, Square, Square) {
        ++moves;
        onWindowThread = onWindowThread && QThread::currentThread() == qApp->thread();
    };
    if (c.BuiltInPlayedFirst) {
        b->SetComputerPlaysBlack(true);
        ASSERT_TRUE(b->MakeMove(Square::E2, Square::E4));
        ASSERT_TRUE(WaitFor([&] { return b->WhiteToMove() && b->SearchThread()->IsParked(); }));
        b->StopThinking();
    }
    b->SetCustomEngine(true);
    // A new game's sides, written while the custom engine plays.
    b->SetComputerPlaysWhite(false);
    b->SetComputerPlaysBlack(true);
    const auto giveWay = [&] {
        b->StopThinking();
        b->SetCustomEngine(false);
        b->ResumeThinking();
    };
    int asked = 0;
    b->OnCalculateMove = [&](TChessGame*, Square& o, Square& n) {
        ++asked;
        if (c.RefusedAnswer) {
            o = Square::E7;
            n = Square::E4;
        }
    };
    b->OnCalculationFailed = [&](TChessGame*, Square, Square) {
        if (c.RefusedAnswer)
            giveWay();
        else
            QTimer::singleShot(0, b.B.get(), giveWay); // the engine's failure comes later
    };
    const int before = moves;
    TChessGame referee;
    if (c.BuiltInPlayedFirst) {
        const MoveInfo& first = b->MoveHistory(1, false);
        Play(referee, "e2e4 " + SquareText(first.OldSq) + SquareText(first.NewSq));
    }
    const std::string move = c.BuiltInPlayedFirst ? "d2d4" : "e2e4";
    Play(referee, move);
    ASSERT_TRUE(b->MakeMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2))));
    ASSERT_TRUE(WaitFor([&] { return b->WhiteToMove() && moves == before + 2; }));
    EXPECT_GE(asked, 1); // asked again at every event until it gives way
    EXPECT_FALSE(b->CustomEngine());
    EXPECT_TRUE(onWindowThread);
    const MoveInfo& reply = b->MoveHistory(c.BuiltInPlayedFirst ? 2 : 1, false);
    EXPECT_TRUE(referee.IsLegalMove(reply.OldSq, reply.NewSq));
    ASSERT_TRUE(WaitFor([&] { return b->SearchThread()->IsParked(); }));
    EXPECT_FALSE(b->Thinking());
}

INSTANTIATE_TEST_SUITE_P(Board, CustomEngineGivesWay,
    ::testing::Values(GiveWayCase { "FromTheFirstMove", false, false },
        GiveWayCase { "AfterTheBuiltInComputerHadPlayed", true, false },
        GiveWayCase { "AtOnceOnARefusedMove", false, true }),
    [](const ::testing::TestParamInfo<GiveWayCase>& i) { return std::string(i.param.Name); });
