// Portable Game Notation: a game as tags and a main line of SAN moves.
#pragma once

#include "chess/San.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

class TChessGame;

struct PgnGame {
    // Tags in the order read or to be written, FEN and SetUp excepted (Start holds those).
    std::vector<std::pair<std::string, std::string>> Tags;
    FenPosition Start; // the initial position unless a FEN tag said otherwise
    std::vector<SanMove> Moves; // the main line, every move legal in turn
    // The comment written after each move, by the move's index in Moves (the text between the
    // braces, such as "[%clk 0:04:58]"); an empty or missing one writes none. The reader keeps
    // no comments.
    std::vector<std::string> Comments;
    std::string Result = "*"; // "1-0", "0-1", "1/2-1/2" or "*"

    // The value of a tag, empty when it is missing.
    std::string Tag(const std::string& name) const;
};

// The initial position of a game of chess.
FenPosition InitialPosition();
bool IsInitialPosition(const FenPosition& position);

// Reads the first game of a PGN text: tags, then the main line. Comments ("{...}" and ";" to
// the end of the line), variations, NAGs, move numbers, "!"/"?" marks and escape lines ("%")
// are skipped; unknown tags are kept. Moves may be in SAN or long algebraic notation (see
// ReadSan); a result may be glued to the last move ("h6*"), a draw written with fraction signs.
// A FEN tag sets the start (it must be a position a game can stand in). Fails with the reason
// for bad text and with the move number and text of the first move that is not legal; a text
// with neither tags nor moves is not a game.
std::optional<NotationError> ReadPgn(const std::string& text, PgnGame& out);

// Writes the game: the seven tags Event, Site, Date, Round, White, Black, Result (from Tags,
// "?" when missing; Result from the Result field), SetUp "1" and FEN when the game did not
// start from the initial position, the other tags, then the numbered moves in lines of at most
// 80 characters, each followed by its comment in braces (a brace inside it is left out; Black's
// move after a comment carries its number again, "1... e5"), ending with the result.
std::string WritePgn(const PgnGame& game);

// The game the board's record holds, from its first position to its last (wherever the board
// now shows), with the result the rules gave at its end: mate decides it, stalemate,
// repetition and insufficient material draw it, "*" otherwise. No tags are filled in.
PgnGame RecordedGame(const TChessGame& game);

// The move list in standard notation: one line per half-move of the record, laid out as
// GetMoveList's but with the SAN of each move and its check or mate mark ("1. e4", then 12
// blanks and "e5"; "Nf3+", "O-O", "e8=Q#"), no line longer than GetMoveList's longest. Moves
// are numbered from the game's first move number; a game that began with Black to move opens
// with "N... " and Black's move.
void GetSanMoveList(const TChessGame& game, std::vector<std::string>& list);

// Plays the game on the board from its start: a new game, the start position, every move
// through ExecuteMove with the board's events. Returns the error of the first move the board
// refuses (the board then stands after the moves before it).
std::optional<NotationError> PlayPgnGame(TChessGame& board, const PgnGame& game);

// The result the rules give to a game that ends after these moves (see RecordedGame).
std::string ResultOfMoves(const FenPosition& start, const std::vector<SanMove>& moves);

} // namespace quorvane
