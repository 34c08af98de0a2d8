// The squares as text: the board's names and the coordinates of the exchanged notations.
#include "chess/ChessTypes.h"

namespace quorvane {

namespace {

std::string Coordinate(Square s, char fileA)
{
    return { char(fileA + SquareFile(s) - 1), char('0' + SquareRank(s)) };
}

} // namespace

std::string SquareName(Square s) { return s == Square::None ? "--" : Coordinate(s, 'A'); }

std::string SquareText(Square s) { return s == Square::None ? "-" : Coordinate(s, 'a'); }

} // namespace quorvane
