// TUciEngine: the engine behind the Universal Chess Interface, one command line at a time.
//
// The position is kept by the rules core (moves are played through ExecuteMove); searches and
// perft counts run on a worker thread of their own, so "isready" and "stop" are answered while
// one runs. Output lines go to the stream given at construction, whole lines at a time from
// either thread.
//
// The member functions live in one file per concern: UciEngine.cpp (the protocol: commands,
// positions, options, input lines), UciWorker.cpp (the worker thread: searches and perft),
// UciBench.cpp (the bench) and UciDiagnostics.cpp (perft counting, eval, legal moves and the
// board printout).
#pragma once

#include "chess/ChessGame.h"
#include "engine/ChessEngine.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorvane {

// The clock words of "go": milliseconds left and added per move for each side, and the moves
// until the next time control (0: not given).
struct TUciClock {
    std::int64_t WhiteTime = -1, BlackTime = -1; // -1: not given
    std::int64_t WhiteIncrement = 0, BlackIncrement = 0;
    int MovesToGo = 0;
};

// The time a clock game allows the side to move for this move, in milliseconds, when every
// move loses overheadMs to the GUI and the pipes: the time left and the increments still to come
// until the control (30 moves when "movestogo" does not say), less each move's overhead, shared
// over those moves; never more than the time left minus the overhead and a safety margin (a
// larger one on the last move before the control or when little time is left), and at least 1.
// -1 when the clock does not give the side's time.
std::int64_t TimeForMove(const TUciClock& clock, bool whiteToMove, std::int64_t overheadMs);

// The moment, in milliseconds from the start of the search, past which no search may run: the
// time left minus the overhead (0 when nothing is left). -1 when the clock does not give the
// side's time.
std::int64_t TimeLimitForMove(const TUciClock& clock, bool whiteToMove, std::int64_t overheadMs);

class TUciEngine {
public:
    static constexpr int DefaultDepth = 5;
    // Moves a clock's time is shared over when "go" does not say, and the time kept back from
    // the time left for answering (ms).
    static constexpr int DefaultMovesToGo = 30;
    static constexpr std::int64_t SafetyMarginMs = 50;
    // Below this much time left, or on the last move before the control, a fifth of what may be
    // spent is kept back besides the overhead.
    static constexpr std::int64_t LowTimeMs = 1000;
    // The "Move Overhead" option: what a move loses outside the engine (ms).
    static constexpr std::int64_t DefaultMoveOverhead = 100;
    static constexpr std::int64_t MaxMoveOverhead = 5000;
    // A search that a stop ended before its first iteration did gives its move from a depth-one
    // search of at most this many nodes (under a million in a sharp middlegame); one that the
    // clock or this bound cut off, the best of the root moves it searched to the end, or else
    // the first legal move.
    static constexpr std::uint64_t FallbackNodes = 1500000;
    // Longer input lines are refused unread (a GUI's longest line, a long move list, is far
    // shorter).
    static constexpr std::size_t MaxLineLength = std::size_t(1) << 20;

    explicit TUciEngine(std::ostream& out);
    ~TUciEngine();
    TUciEngine(const TUciEngine&) = delete;
    TUciEngine& operator=(const TUciEngine&) = delete;

    // Handles one command line. Returns false after "quit".
    bool Handle(const std::string& line);
    // Reads commands until "quit" or the end of the input; at the end of the input a running
    // search or perft count is allowed to finish. A line longer than MaxLineLength is refused
    // with an "info string" and skipped.
    void Run(std::istream& in);
    // Waits until the worker has finished by itself (an infinite search is stopped: it would
    // never end).
    void WaitForSearch();

    const TChessGame& Game() const { return FGame; }

private:
    void Say(const std::string& line);

    // ---- Protocol (UciEngine.cpp) --------------------------------------------------------------
    void Position(const std::vector<std::string>& words);
    bool PlayListMove(const std::string& move);
    void RestartFromCurrentPosition();
    void Go(const std::vector<std::string>& words);
    void SetOption(const std::vector<std::string>& words);

    // ---- Worker thread (UciWorker.cpp) ---------------------------------------------------------
    // A fresh engine reading this session's position and depth option.
    void NewEngine();
    // Runs the job on the worker thread; the previous job must have ended.
    void StartWorker(std::function<void()> job);
    void StopSearch();
    // depth: the deepest iteration; nodes (0: none) the limit of every iteration, budgetMs
    // (-1: none) the time from the second iteration on, limitMs (-1: none) the moment no
    // iteration runs past.
    void StartSearch(int depth, bool infinite, std::uint64_t nodes = 0, std::int64_t budgetMs = -1,
        std::int64_t limitMs = -1);
    void SearchJob(int depth);
    // An "info depth" line of the best line so far; score is " score ..." or empty.
    void SayLine(int depth, const std::string& score);
    void SearchRootToDepth(int depth);

    // ---- Bench (UciBench.cpp) ------------------------------------------------------------------
    void Bench(const std::vector<std::string>& words);

    // ---- Diagnostics (UciDiagnostics.cpp) ------------------------------------------------------
    // Runs on the worker thread; "stop" ends it early.
    void PerftJob(int depth);
    void Eval();
    void Legal();
    void Display();

    std::ostream& FOut;
    std::mutex FOutMutex;
    TChessGame FGame;
    std::unique_ptr<TChessEngine> FEngine;
    std::int32_t FDepthOption = DefaultDepth;
    std::int64_t FMoveOverhead = DefaultMoveOverhead;

    std::thread FWorker;
    std::chrono::steady_clock::time_point FSearchStart;
    bool FHasLimit = false; // the search has a moment past which it must not run
    std::chrono::steady_clock::time_point FLimit;
    bool FIterationDone = false; // the search has completed an iteration
    std::uint32_t FCompletedBest = 0; // the best move of the last completed iteration
    // "go infinite": the best move is held back until "stop".
    bool FInfinite = false;
    std::mutex FStopMutex;
    std::condition_variable FStopSignal;
    bool FStopped = false;
};

// "e2e4", "e7e8q": an engine move code in coordinate notation.
std::string MoveText(std::uint32_t code);

// A score in UCI terms: "cp 35" or "mate 2" / "mate -1".
std::string ScoreText(std::int32_t score);

} // namespace quorvane
