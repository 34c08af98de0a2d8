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

// The square a double step over the target started from, the taker's side of the target.
constexpr Square EnPassantOrigin(Square target, bool whiteTakes)
{
    return MakeSquare(SquareFile(target), whiteTakes ? 7 : 2);
}

// Whether the opponent's last move can have been a double step over the square: it lies on the
// rank the side to move takes on, it and the square the step began on are empty, the opponent's
// pawn stands in front of it, and with that pawn back on the square it began on, the side to
// move's king is not attacked. Any other square would let a pawn move diagonally onto an empty
// square or onto its own piece, or take a pawn that cannot have made the step: one whose first
// square is taken, or whose side would have moved while the other side's king stood in check
// (the step itself may give check, by the pawn or by the line it opens).
// isEmpty(Square) and isOpponentPawn(Square) ask the position in question;
// kingAttackedWith(from, to) whether the side to move's king is attacked once the piece on from
// stands on to (false when that side has no king).
template <typename IsEmpty, typename IsOpponentPawn, typename KingAttackedWith>
constexpr bool EnPassantPossible(Square target, bool whiteToMove, IsEmpty isEmpty,
    IsOpponentPawn isOpponentPawn, KingAttackedWith kingAttackedWith)
{
    if (SquareRank(target) != EnPassantRank(whiteToMove) || !isEmpty(target)) return false;
    const Square victim = EnPassantVictim(target, whiteToMove);
    const Square origin = EnPassantOrigin(target, whiteToMove);
    return isOpponentPawn(victim) && isEmpty(origin) && !kingAttackedWith(victim, origin);
}

// The rights among the given ones whose king and rook stand on their first squares: only those
// can ever be used. pieceAt(Square) gives the piece letter on a square (blank when empty).
template <typename PieceAt>
constexpr CastleSet ApplicableCastling(CastleSet rights, PieceAt pieceAt)
{
    CastleSet kept;
    for (const CastlingRoute& route : CastlingRoutes) {
        if (rights.Has(route.Right) && pieceAt(route.KingFrom) == (route.White ? 'K' : 'k')
            && pieceAt(route.RookFrom) == (route.White ? 'R' : 'r'))
            kept.Include(route.Right);
    }
    return kept;
}

} // namespace quorvane
