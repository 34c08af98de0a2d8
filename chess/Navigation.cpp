// Stepping through the game record, and the move list.
#include "chess/ChessGame.h"

#include <cstring>

namespace quorvane {

namespace {

// Positions in play order: (1, White) = 0, (1, Black) = 1, (2, White) = 2 ...
long long PlayIndex(int moveNumber, bool whiteToMove)
{
    return 2LL * (static_cast<long long>(moveNumber) - 1) + (whiteToMove ? 0 : 1);
}

} // namespace

bool TChessGame::GotoPosition(int moveNumber, bool whiteToMove)
{
    StopThinking();
    const long long target = PlayIndex(moveNumber, whiteToMove);
    if (target < 0 || target > PlayIndex(FLastMove, FLastWhiteToMove)) return false;
    // Before the first move of a game that began with Black to move lies no position of it;
    // an entry never written holds none either.
    const MoveInfo& e = MoveHistory(moveNumber, whiteToMove);
    if (e.PositionText.empty() || (target == 0 && FBlackBegins)) return false;

    FCurrentMove = moveNumber;
    FWhiteToMove = whiteToMove;
    const std::string shown = Position();
    std::memcpy(FBoardChars.data() + 1, e.PositionText.data(),
        std::min<size_t>(e.PositionText.size(), SquareCount));
    FBoardChars[65] = '\0';
    FEnPassant = e.EnPassantSq;
    FCastlingAllowed = e.Castling;
    PositionChanged();
    RedrawChangedSquares(shown);
    return true;
}

bool TChessGame::MoveBack()
{
    return FWhiteToMove ? GotoPosition(FCurrentMove - 1, false) : GotoPosition(FCurrentMove, true);
}

bool TChessGame::MoveForward()
{
    return FWhiteToMove ? GotoPosition(FCurrentMove, false) : GotoPosition(FCurrentMove + 1, true);
}

void TChessGame::GetMoveList(std::vector<std::string>& list) const
{
    const long long end = PlayIndex(FLastMove, FLastWhiteToMove);
    for (int m = 1; m <= FLastMove; ++m) {
        for (bool white : { true, false }) {
            if (PlayIndex(m, white) >= end) return;
            const MoveInfo& e = MoveHistory(m, white);
            if (m == 1 && white && FBlackBegins) continue;
            const std::string squares = SquareName(e.OldSq) + "-" + SquareName(e.NewSq);
            list.push_back(
                white ? std::to_string(m) + ". " + squares : std::string(14, ' ') + squares);
        }
    }
}

} // namespace quorvane
