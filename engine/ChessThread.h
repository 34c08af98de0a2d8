// TChessThread: the board's search thread. It runs the engine whenever the computer is to
// move and hands the chosen move back to the window thread.
//
// The thread is created parked. Release() lets it run one cycle or more: a turn test, and when
// it is the computer's turn a move calculation, the delivery of the move and the end-of-cycle
// call. Deliveries and end-of-cycle calls run on the window thread while this thread waits
// (Synchronize): the thread asks for them through WakeWindowThread, and the window thread runs
// them in ServeSynchronized(), or in WaitUntilParked() while it waits for the thread.
//
// Threads: Release, Park, WaitUntilParked, ServeSynchronized, SetPriority and Terminate are for
// the window thread. The board fields behind the references are written by the window thread
// only while the thread is parked or waiting for a synchronous call.
#pragma once

#include "engine/ChessEngine.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace quorvane {

enum class TThreadPriority {
    tpIdle,
    tpLowest,
    tpLower,
    tpNormal,
    tpHigher,
    tpHighest,
    tpTimeCritical
};

// The nice value a priority maps to (tpNormal is 0; the order of the seven values is kept).
int NiceValueOf(TThreadPriority p);

class TChessThread : public TChessEngine {
public:
    TChessThread();
    ~TChessThread();

    // The board fields the thread reads (set once, before the first Release).
    struct TBoardFields {
        TPositionFields Position;
        const bool* ComputerPlaysWhite = nullptr;
        const bool* ComputerPlaysBlack = nullptr;
        const std::int32_t* SearchDepth = nullptr;
        const TThreadPriority* ThinkingPriority = nullptr;
    };
    void SetBoardFields(const TBoardFields& fields);

    // The board's ExecuteMove, run on the window thread with the move found.
    std::function<bool(Square oldSq, Square newSq)> MoveHandler;
    // The board's end-of-cycle handler, run on the window thread. keepParked is true when the
    // thread must stay parked after this cycle (no legal move, or the move was refused).
    std::function<void(bool keepParked)> CycleEndHandler;
    // Called on this thread at the start of every move calculation, once IsThinking is set
    // (tests hold the thread there). Optional.
    std::function<void()> CalculationStarted;
    // Asks the window thread to call ServeSynchronized() soon. Called from this thread.
    std::function<void()> WakeWindowThread;

    // Starts the thread's loop; it stays parked until the first Release.
    void Start();
    // Lets a parked thread run; no effect on a thread that is not parked.
    void Release();
    // Asks the thread to park: it parks when it next comes to the top of its loop.
    void Park();
    // True when the thread is parked and waiting (or was never started).
    bool IsParked() const;
    // Waits until the thread is parked, running its synchronous calls meanwhile. From inside
    // one of those calls it returns at once: the thread parks when the call returns.
    void WaitUntilParked();
    // Runs the synchronous call the thread is waiting for, if there is one.
    void ServeSynchronized();
    // Gives the thread the priority at once (best effort: the system may refuse a raise).
    void SetPriority(TThreadPriority p);
    // Ends the loop: stops a search, drops a pending synchronous call, joins the thread.
    void Terminate();

    // True while a move calculation runs.
    std::atomic<bool> IsThinking { false };
    // The thread's system id once it runs (0 before), for its priority.
    int Tid() const { return FTid; }
    // Turn tests made so far (one per cycle).
    std::atomic<std::uint64_t> Cycles { 0 };

private:
    void Execute();
    bool ComputersTurn() const;
    bool Synchronize(const std::function<void()>& call);
    void ApplyPriority(TThreadPriority p);

    TBoardFields FFields;
    std::thread FThread;
    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    bool FParked = true; // a park is requested or in force
    bool FWaiting = true; // the thread is blocked at the top of its loop
    bool FTerminating = false;
    const std::function<void()>* FPendingCall = nullptr;
    bool FCallServed = false;
    bool FServing = false; // the window thread is running the pending call
    std::atomic<int> FTid { 0 };
};

} // namespace quorvane
