#include "engine/ChessThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quorvane {

int NiceValueOf(TThreadPriority p)
{
    switch (p) {
    case TThreadPriority::tpIdle:
        return 19;
    case TThreadPriority::tpLowest:
        return 10;
    case TThreadPriority::tpLower:
        return 5;
    case TThreadPriority::tpNormal:
        return 0;
    case TThreadPriority::tpHigher:
        return -5;
    case TThreadPriority::tpHighest:
        return -10;
    case TThreadPriority::tpTimeCritical:
        return -20;
    }
    return 0;
}

TChessThread::TChessThread() = default;

TChessThread::~TChessThread() { Terminate(); }

void TChessThread::SetBoardFields(const TBoardFields& fields)
{
    FFields = fields;
    SetPositionFields(fields.Position);
    SetSearchDepthField(fields.SearchDepth);
}

void TChessThread::Start()
{
    if (FThread.joinable()) return;
    FThread = std::thread(&TChessThread::Execute, this);
}

void TChessThread::Release()
{
    std::lock_guard<std::mutex> lock(FMutex);
    if (!FParked) return;
    FParked = false;
    FChanged.notify_all();
}

void TChessThread::Park()
{
    std::lock_guard<std::mutex> lock(FMutex);
    FParked = true;
}

bool TChessThread::IsParked() const
{
    std::lock_guard<std::mutex> lock(FMutex);
    return FParked && FWaiting;
}

void TChessThread::WaitUntilParked()
{
    std::unique_lock<std::mutex> lock(FMutex);
    // Asked from inside one of the thread's own synchronous calls (a move handler that stops
    // the computer): the thread cannot park before that call returns, and it will park then,
    // since the stop is already requested.
    if (FServing) return;
    for (;;) {
        if ((FParked && FWaiting) || !FThread.joinable()) return;
        if (FPendingCall && !FCallServed) {
            lock.unlock();
            ServeSynchronized();
            lock.lock();
            continue;
        }
        FChanged.wait(lock);
    }
}

void TChessThread::ServeSynchronized()
{
    std::unique_lock<std::mutex> lock(FMutex);
    if (!FPendingCall || FCallServed || FServing) return;
    const std::function<void()>* call = FPendingCall;
    FServing = true;
    lock.unlock();
    (*call)();
    lock.lock();
    FServing = false;
    FCallServed = true;
    FChanged.notify_all();
}

bool TChessThread::Synchronize(const std::function<void()>& call)
{
    {
        std::lock_guard<std::mutex> lock(FMutex);
        if (FTerminating) return false;
        FPendingCall = &call;
        FCallServed = false;
        FChanged.notify_all(); // a window thread waiting in WaitUntilParked serves it
    }
    if (WakeWindowThread) WakeWindowThread();
    std::unique_lock<std::mutex> lock(FMutex);
    FChanged.wait(lock, [this] { return FCallServed || FTerminating; });
    const bool served = FCallServed;
    FPendingCall = nullptr;
    return served;
}

void TChessThread::SetPriority(TThreadPriority p)
{
    if (FTid) ApplyPriority(p);
}

void TChessThread::ApplyPriority(TThreadPriority p)
{
    // Linux gives every thread a nice value of its own. A raise above the current value needs
    // privileges; without them the thread keeps the priority it has.
    setpriority(PRIO_PROCESS, id_t(FTid.load()), NiceValueOf(p));
}

void TChessThread::Terminate()
{
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FTerminating = true;
        FChanged.notify_all();
    }
    StopRequested = true;
    if (FThread.joinable()) FThread.join();
}

bool TChessThread::ComputersTurn() const
{
    const bool white = *FFields.Position.WhiteToMove;
    return (*FFields.ComputerPlaysWhite && white) || (*FFields.ComputerPlaysBlack && !white);
}

void TChessThread::Execute()
{
    FTid = int(syscall(SYS_gettid));
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(FMutex);
            FWaiting = true;
            FChanged.notify_all();
            FChanged.wait(lock, [this] { return !FParked || FTerminating; });
            if (FTerminating) return;
            FWaiting = false;
        }

        // Turn test. A cycle that finds it is not the computer's turn parks until the next
        // release instead of going round again. The test and the position the search takes are
        // read on the window thread, between its messages: a move it is making there (a slide
        // takes a while) is never read half made.
        ++Cycles;
        // The depth and the priority the board asks for are read there too.
        bool turn = false;
        int depth = 1;
        TThreadPriority priority = TThreadPriority::tpNormal;
        const std::function<void()> takePosition = [&] {
            turn = ComputersTurn();
            if (!turn) return;
            LoadPosition();
            depth = BoardSearchDepth();
            priority = *FFields.ThinkingPriority;
        };
        if (!Synchronize(takePosition)) return;
        if (!turn) {
            Park();
            continue;
        }

        ApplyPriority(priority);
        IsThinking = true;
        if (CalculationStarted) CalculationStarted();
        CalculateLoadedMove(depth);
        bool keepParked = false;
        if (!StopRequested) {
            IsThinking = false;
            if (!RootHasLegalMove()) {
                keepParked = true; // mate or stalemate: nothing to hand over
            } else {
                const std::uint32_t move = BestLine[0][0];
                bool executed = false;
                const std::function<void()> deliver = [&] {
                    executed = MoveHandler
                        && MoveHandler(RulesSquare(MoveFrom(move)), RulesSquare(MoveTo(move)));
                };
                if (!Synchronize(deliver)) return;
                keepParked = !executed; // refused (a repeated position): do not search again
            }
        }
        const std::function<void()> endCycle = [&] {
            if (CycleEndHandler) CycleEndHandler(keepParked);
        };
        if (!Synchronize(endCycle)) return;
    }
}

} // namespace quorvane
