// The score the built-in search gives a position, for a caller that wants the engine's opinion
// rather than its move (whether to take a draw offered to it), searched on a thread of its own
// so that the window stays live meanwhile.
#pragma once

#include "chess/ChessTypes.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvane {

class TChessEngine;

// A position held by value: a search of it reads nothing of the board it was taken from.
struct TPositionCopy {
    BoardArray BoardChars {};
    bool WhiteToMove = true;
    CastleSet CastlingAllowed;
    Square EnPassant = Square::None;

    static TPositionCopy Of(const TPositionFields& fields);
    // The addresses of this copy's fields, for an engine's LoadPosition.
    TPositionFields Fields() const
    {
        return { &BoardChars, &WhiteToMove, &CastlingAllowed, &EnPassant };
    }
};

// The root score of the position for its side to move, in hundredths of a pawn, as the
// computer's search finds it at that depth (1 ... 8, clamped): the score of the last iteration.
// None when the position has no move for the engine (no legal move, or no game position) or the
// search was stopped (engine.StopRequested) before its last iteration ended. Runs on the calling
// thread; the engine is the caller's.
std::optional<std::int32_t> SearchScore(
    TChessEngine& engine, const TPositionCopy& position, int depth);

// Runs SearchScore on a thread of its own, one search at a time. Start, Stop and the
// destructor are for one owning thread; the answer comes on the search's thread.
class TBackgroundScore {
public:
    TBackgroundScore();
    ~TBackgroundScore(); // stops a search under way and waits for its thread
    TBackgroundScore(const TBackgroundScore&) = delete;
    TBackgroundScore& operator=(const TBackgroundScore&) = delete;

    // Stops a search under way (its answer is not given), then searches the position; done is
    // called once, on the search's thread, with SearchScore's result.
    void Start(const TPositionCopy& position, int depth,
        std::function<void(std::optional<std::int32_t> score)> done);
    // Stops a search under way and waits for its thread; its answer is not given.
    void Stop();
    // A search has been started and has not given its answer yet.
    bool Busy() const { return FBusy.load(); }

private:
    std::unique_ptr<TChessEngine> FEngine;
    std::thread FThread;
    std::atomic<bool> FBusy { false };
    // Held while the answer is given, and by Stop while it asks the search to stop: once Stop
    // has asked, no answer comes.
    std::mutex FAnswering;
};

} // namespace quorvane
