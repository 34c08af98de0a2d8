// Forsyth-Edwards Notation: the position format that other chess programs exchange.
#pragma once

#include "chess/ChessTypes.h"
#include "chess/Wording.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvane {

class TChessGame;

struct FenPosition {
    std::string PositionText; // 64 characters, a8 first
    bool WhiteToMove = true;
    CastleSet Castling;
    Square EnPassant = Square::None;
    int HalfMoveClock = 0;
    int FullMoveNumber = 1; // 0 in the text is read as 1
};

// What makes a position unfit for a game, for a caller that words the refusal itself.
enum class FenProblem : std::uint8_t {
    Unreadable, // the text is no FEN
    KingCount, // not exactly one king a side
    PawnOnEndRank, // a pawn on the first or the last rank
    OpponentInCheck, // the side not to move is in check
};

struct FenError {
    std::string Message; // in plain English, to follow "cannot be set up: "
    FenProblem Problem = FenProblem::Unreadable;
    int WhiteKings = 0, BlackKings = 0; // KingCount: how many each side has
    Square At = Square::None; // PawnOnEndRank: where the (first such) pawn stands
    TWording Why; // Message as a wording, for the player's language
};

// Parses "<placement> [side [castling [en-passant [halfmove fullmove]]]]". Missing trailing
// fields default to White to move, no castling and no en passant square. The placement must
// describe exactly 8 ranks of 8 squares with known piece letters. An en passant square must
// name a square of rank 3 or 6; one that no double step can have made (not on the rank the side
// to move takes on, occupied, without the opponent's pawn in front of it, with the pawn's first
// square taken, or with the side to move in a check that the step cannot have given) is dropped,
// and so is a castling right whose king or rook is not on its first square. The number of kings
// and where the pawns stand are taken as they are, as the board takes them.
std::optional<FenError> ParseFen(const std::string& text, FenPosition& out);

// Nothing when the parsed position can stand for a game: exactly one king a side, no pawn on
// the first or the last rank, and the side not to move not in check. Otherwise why not.
std::optional<FenError> CheckGameFen(const FenPosition& fen);

// The position a new game shows once its position text is set to the text, read as the board
// reads it (any bytes; "init" gives the start position): White to move, the castling rights
// that can apply, no en passant square. The counters are 0 and 1.
FenPosition PositionOfText(const std::string& positionText);

// Starts a new game on the board and sets it to the parsed position and its counters.
void ApplyFen(TChessGame& game, const FenPosition& fen);

// Castling rights as FEN writes them: "KQkq", a part of it, or "-".
std::string CastlingText(CastleSet rights);

// The piece placement field of a FEN from a 64-character position text (a8 first).
std::string FenPlacement(const std::string& positionText);

// The FEN of the board's current position (counters are written as 0 1).
std::string ToFen(const TChessGame& game);

// The half-move clock of the board's current position: the half-moves since the last capture or
// pawn move, counted through the record from the game's first position and its own clock.
int CurrentHalfMoveClock(const TChessGame& game);

// The FEN of the board's current position with its counters: the half-move clock counted through
// the record from the game's first position (pawn moves and captures reset it), and the move
// number from the game's first one.
std::string ToFenWithCounters(const TChessGame& game);

// The parsed position as FEN, counters included.
std::string ToFen(const FenPosition& position);

// The position the record holds for (moveNumber, whiteToMove); counters are left at 0 and 1.
FenPosition RecordedPosition(const TChessGame& game, int moveNumber, bool whiteToMove);

} // namespace quorvane
