// Forsyth-Edwards Notation: the position format that other chess programs exchange.
#pragma once

#include "chess/ChessTypes.h"

#include <optional>
#include <string>

namespace quorvane {

class TChessGame;

struct FenPosition {
    std::string PositionText; // 64 characters, a8 first
    bool WhiteToMove = true;
    CastleSet Castling;
    Square EnPassant = Square::None;
};

struct FenError {
    std::string Message;
};

// Parses "<placement> [side [castling [en-passant [halfmove fullmove]]]]". Missing trailing
// fields default to White to move, no castling and no en passant square. The placement must
// describe exactly 8 ranks of 8 squares with known piece letters.
std::optional<FenError> ParseFen(const std::string& text, FenPosition& out);

// Starts a new game on the board and sets it to the parsed position.
void ApplyFen(TChessGame& game, const FenPosition& fen);

// Castling rights as FEN writes them: "KQkq", a part of it, or "-".
std::string CastlingText(CastleSet rights);

// The FEN of the board's current position (counters are written as 0 1).
std::string ToFen(const TChessGame& game);

} // namespace quorvane
