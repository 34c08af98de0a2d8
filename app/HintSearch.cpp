/*
 * Runs one engine search on a worker thread and posts the move found to the context object's
 * thread. The engine reads the position through pointers to this object's members, so the
 * destructor stops the search and joins the thread before they go. The cancel flag is shared, so a
 * queued answer can still read it afterwards.
 */
#include "app/HintSearch.h"

#include "engine/ChessEngine.h"

namespace quorvane {

THintSearch::THintSearch(
    const TChessGame& game, QObject* context, std::function<void(Square, Square)> done)
    : FBoard(game.BoardChars())
    , FWhiteToMove(game.WhiteToMove())
    , FCastling(game.CastlingAllowed())
    , FEnPassant(game.EnPassant())
    , FEngine(std::make_unique<TChessEngine>())
    , FCancelled(std::make_shared<std::atomic<bool>>(false))
{
    FEngine->SetPositionFields({ &FBoard, &FWhiteToMove, &FCastling, &FEnPassant });
    FEngine->SetSearchDepthField(&FDepth);
    FThread = std::thread([this, context, done = std::move(done), cancelled = FCancelled] {
        FEngine->CalculateMove();
        Square from = Square::None, to = Square::None;
        // A stopped search or a position without a legal move leaves both squares None.
        if (!FEngine->StopRequested && FEngine->PositionPlayable() && FEngine->RootHasLegalMove()) {
            const std::uint32_t move = FEngine->BestLine[0][0];
            from = RulesSquare(MoveFrom(move));
            to = RulesSquare(MoveTo(move));
        }
        FFinished = true;
        if (*cancelled) return;
        QMetaObject::invokeMethod(
            context,
            [done, cancelled, from, to] {
                // Tested again because the object may be destroyed between queueing and this call.
                if (!*cancelled) done(from, to);
            },
            Qt::QueuedConnection);
    });
}

THintSearch::~THintSearch()
{
    *FCancelled = true;
    FEngine->StopRequested = true;
    if (FThread.joinable()) FThread.join();
}

} // namespace quorvane
