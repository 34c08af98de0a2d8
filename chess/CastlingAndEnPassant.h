// The geometry of the two moves that touch more than two squares, castling and the en passant
// capture, in square terms. The rules read it as it stands; the engine derives its constant
// tables from it at compile time.
#pragma once

#include "chess/ChessTypes.h"

#include <array>

namespace quorvane {

// One castling move: the king's two-square step towards a rook and the rook's jump over it.
struct CastlingRoute {
    CanStillCastle Right;
    bool White;
    Square KingFrom, KingTo;
    Square RookFrom, RookTo; // RookTo is also the square the king crosses
    Square Between[3]; // the squares between king and rook, all to be empty; None pads
};

// In the order of the rights' bits: White king side, queen side, Black king side, queen side.
// clang-format off
inline constexpr CastlingRoute CastlingRoutes[4] = {
    { WhiteKingSide,  true,  Square::E1, Square::G1, Square::H1, Square::F1,
        { Square::F1, Square::G1, Square::None } },
    { WhiteQueenSide, true,  Square::E1, Square::C1, Square::A1, Square::D1,
        { Square::B1, Square::C1, Square::D1 } },
    { BlackKingSide,  false, Square::E8, Square::G8, Square::H8, Square::F8,
        { Square::F8, Square::G8, Square::None } },
    { BlackQueenSide, false, Square::E8, Square::C8, Square::A8, Square::D8,
        { Square::B8, Square::C8, Square::D8 } },
};
// clang-format on

// The squares on which the castling king must not be attacked: where it stands, the square it
// crosses and the square it reaches.
constexpr std::array<Square, 3> KingPath(const CastlingRoute& route)
{
    return { route.KingFrom, route.RookTo, route.KingTo };
}

// The castling whose king steps from one square to the other, or nullptr.
constexpr const CastlingRoute* CastlingByKingStep(Square kingFrom, Square kingTo)
{
    for (const CastlingRoute& route : CastlingRoutes)
        if (route.KingFrom == kingFrom && route.KingTo == kingTo) return &route;
    return nullptr;
}

// The rank onto which a pawn takes en passant: 6 for White, 3 for Black.
constexpr int EnPassantRank(bool whiteTakes) { return whiteTakes ? 6 : 3; }

// The square of the pawn an en passant capture onto the target takes: the pawn that has just
// passed the target with its double step, now in front of it as the taker sees it.
constexpr Square EnPassantVictim(Square target, bool whiteTakes)
{
    return MakeSquare(SquareFile(target), whiteTakes ? 5 : 4);
}

// Whether the opponent's last move can have been a double step over the square: it lies on the
// rank the side to move takes on, it is empty, and the opponent's pawn stands in front of it.
// Any other square would let a pawn move diagonally onto an empty square or onto its own piece.
// isEmpty(Square) and isOpponentPawn(Square) ask the position in question.
template <typename IsEmpty, typename IsOpponentPawn>
constexpr bool EnPassantPossible(
    Square target, bool whiteToMove, IsEmpty isEmpty, IsOpponentPawn isOpponentPawn)
{
    return SquareRank(target) == EnPassantRank(whiteToMove) && isEmpty(target)
        && isOpponentPawn(EnPassantVictim(target, whiteToMove));
}

} // namespace quorvane
