// THintSearch: the built-in engine looking for a move for the person, on a thread of its own, in
// a copy of the game's position. Made and destroyed on the window thread.
#pragma once

#include "chess/ChessGame.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace quorvane {

class TChessEngine;

class THintSearch {
public:
    // The depth the hint searches to: the players panel's Master.
    static constexpr int Depth = 5;

    // Starts the search at once. done runs on context's thread (the window thread) with the move
    // found, None, None when the side to move has none; it never runs once the search has been
    // destroyed, or after context has gone.
    THintSearch(const TChessGame& game, QObject* context, std::function<void(Square, Square)> done);
    // Stops a search under way and waits for its thread.
    ~THintSearch();
    THintSearch(const THintSearch&) = delete;
    THintSearch& operator=(const THintSearch&) = delete;

    // The search has not ended yet.
    bool Running() const { return !FFinished; }

private:
    BoardArray FBoard {};
    bool FWhiteToMove = true;
    CastleSet FCastling;
    Square FEnPassant = Square::None;
    std::int32_t FDepth = Depth;
    std::unique_ptr<TChessEngine> FEngine;
    std::atomic<bool> FFinished { false };
    std::shared_ptr<std::atomic<bool>> FCancelled;
    std::thread FThread;
};

} // namespace quorvane
