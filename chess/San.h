// Standard algebraic notation: the move text of PGN ("Nbd7", "exd6", "O-O-O", "e8=Q#").
//
// Positions are FenPosition values; the rules are the game's own (TChessGame), played on a
// scratch game, so a move is legal here exactly when the board takes it.
#pragma once

#include "chess/Fen.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// A move as the board plays it: two squares, and the piece a pawn becomes on the last rank.
struct SanMove {
    Square From = Square::None;
    Square To = Square::None;
    char Promotion = 0; // 'q', 'r', 'b' or 'n' for a promotion, 0 otherwise

    bool operator==(const SanMove& o) const
    {
        return From == o.From && To == o.To && Promotion == o.Promotion;
    }
};

struct NotationError {
    std::string Message;
    TWording Why; // Message as a wording, for the player's language
};

// A refusal with its reason, Message the reason in English.
NotationError NotationRefusal(TWording why);

// Every legal move of the side to move, a promotion once for each of the four pieces.
std::vector<SanMove> LegalMoves(const FenPosition& position);

// The position once the legal move is played; the half-move clock and move number follow it.
FenPosition PositionAfter(const FenPosition& position, const SanMove& move);

// The SAN of a legal move: piece letter, the fewest file/rank letters that tell it apart from
// the same piece's other moves to the square, "x" for a capture (en passant too), "=Q" for a
// promotion, "O-O"/"O-O-O", and "+" or "#" when it checks or mates.
std::string WriteSan(const FenPosition& position, const SanMove& move);

// Reads one move of the side to move. Besides strict SAN it takes what people and other
// programs write: "0-0" for castling, a promotion without "=" and in either case, a missing or
// needless "x", trailing "+", "#", "!" and "?", figurines for the piece letters, and long
// algebraic notation, the start square written out with or without the piece's letter and a
// "-" or "x" before the target ("g1f3", "e2-e4", "Rf1xa1", "e1g1" for castling, "b7b8N"). A
// pawn reaching the last rank without a piece named becomes a queen. Fails for text that is
// not a move, and for a move that is illegal or fits more than one legal move, saying why in a
// player's words (whose turn it is, which piece stands where, which moves would fit).
std::optional<NotationError> ReadSan(
    const FenPosition& position, const std::string& text, SanMove& out);

} // namespace quorvane
