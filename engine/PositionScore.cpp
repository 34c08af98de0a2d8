/*
 * Searches a copied position to a fixed depth and returns the last iteration's score, either on
 * the calling thread or on a background one. The background path runs the blocking one on its own
 * engine and passes the result to a callback. The engine's stop flag, set and read under one
 * mutex, decides whether that callback still runs.
 */
#include "engine/PositionScore.h"

#include "engine/ChessEngine.h"

#include <algorithm>
#include <utility>

namespace quorvane {

TPositionCopy TPositionCopy::Of(const TPositionFields& fields)
{
    TPositionCopy copy;
    copy.BoardChars = *fields.BoardChars;
    copy.WhiteToMove = *fields.WhiteToMove;
    copy.CastlingAllowed = *fields.CastlingAllowed;
    copy.EnPassant = *fields.EnPassant;
    return copy;
}

std::optional<std::int32_t> SearchScore(
    TChessEngine& engine, const TPositionCopy& position, int depth)
{
    const std::int32_t searchDepth = std::clamp(depth, 1, TChessEngine::MaxSearchDepth);
    engine.SetPositionFields(position.Fields());
    engine.SetSearchDepthField(&searchDepth);
    engine.LoadPosition();
    if (!engine.RootHasLegalMove()) return std::nullopt;
    std::optional<std::int32_t> score;
    int reached = 0;
    // The temporary handler refers to locals of this call, so the previous one is put back after
    // the search.
    const auto before = std::move(engine.OnIterationDone);
    engine.OnIterationDone = [&](int d, std::int32_t s) {
        reached = d;
        score = s;
    };
    engine.CalculateMove();
    engine.OnIterationDone = before;
    engine.SetSearchDepthField(nullptr);
    engine.SetPositionFields({});
    // An interrupted iteration reports nothing: a depth of 12 is clamped to 8, and a stop during
    // iteration 6 leaves reached at 5, so no score is returned.
    if (reached != searchDepth || engine.StopRequested.load()) return std::nullopt;
    return score;
}

TBackgroundScore::TBackgroundScore()
    : FEngine(std::make_unique<TChessEngine>())
{
}

TBackgroundScore::~TBackgroundScore() { Stop(); }

void TBackgroundScore::Stop()
{
    if (!FThread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(FAnswering);
        FEngine->StopRequested = true;
    }
    FThread.join();
    // Reset only after the join; left set, it would end the next search before its first
    // iteration.
    FEngine->StopRequested = false;
    FBusy = false;
}

void TBackgroundScore::Start(
    const TPositionCopy& position, int depth, std::function<void(std::optional<std::int32_t>)> done)
{
    Stop();
    FBusy = true;
    FThread = std::thread([this, position, depth, done = std::move(done)] {
        const std::optional<std::int32_t> score = SearchScore(*FEngine, position, depth);
        // done runs under this lock, so it must not call Start or Stop, which would wait for it.
        std::lock_guard<std::mutex> lock(FAnswering);
        if (FEngine->StopRequested.load()) return;
        // The answer is handed over before the search counts as done: whoever sees it done can
        // rely on the answer being on its way.
        if (done) done(score);
        FBusy = false;
    });
}

} // namespace quorvane
