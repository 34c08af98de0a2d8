// The position fields, the position text, the reset and the game record.
#include "chess/ChessGame.h"

#include <algorithm>
#include <cstring>

namespace quorvane {

TChessGame::TChessGame()
{
    FHistory.resize(1);
    ResetGame();
}

// Skips the filler at index 0, so character k of the result is square k + 1.
std::string TChessGame::Position() const
{
    const char* squares = FBoardChars.data() + 1;
    return std::string(squares, strnlen(squares, SquareCount));
}

// A character that is no piece letter leaves its square empty, as does a text that ends early or
// at a zero byte; what follows the 64th character sets no square.
void TChessGame::SetPosition(const std::string& text)
{
    static constexpr char Accepted[] = " PNBRQKpnbrqk";
    StopThinking();
    FBoardChars.fill(' ');
    FBoardChars[65] = '\0';
    const size_t n = std::min<size_t>(text.size(), SquareCount);
    for (size_t k = 0; k < n; ++k) {
        const char c = text[k];
        if (c == '\0') break;
        if (std::memchr(Accepted, c, sizeof Accepted - 1)) FBoardChars[k + 1] = c;
    }

    std::string lower(text);
    for (char& c : lower)
        c = ToLowerAscii(c);
    // The loop has already read the word as squares (the first n of "init" is now a black knight
    // on square 2), so the start array must be copied after it.
    if (lower == "init" || lower == "newgame") std::memcpy(FBoardChars.data(), ResetText, 65);
    PositionChanged();
    RepaintBoard();
}

void TChessGame::SetWhiteToMove(bool value)
{
    StopThinking();
    FWhiteToMove = value;
    // Until FMovedSinceReset is set, the side to move is also the side that begins; when that is
    // Black, IsThreefold starts White's count at move 2.
    if (!FMovedSinceReset) FBlackBegins = !value;
    PositionChanged();
}

void TChessGame::SetEnPassant(Square value)
{
    const int n = Num(value);
    const bool onRank6 = n >= Num(Square::A6) && n <= Num(Square::H6);
    const bool onRank3 = n >= Num(Square::A3) && n <= Num(Square::H3);
    // Rejected values, Square::None among them, return before StopThinking and leave the field as
    // it was.
    if (!onRank6 && !onRank3) return;
    StopThinking();
    FEnPassant = value;
}

int TChessGame::PieceColor(int n) const
{
    if (n < 0 || n > SquareCount) return -1;
    return PieceColorOfLetter(FBoardChars[n]);
}

void TChessGame::ResetGame()
{
    StopThinking();
    std::memcpy(FBoardChars.data(), ResetText, 65);
    FBoardChars[65] = '\0';
    FWhiteToMove = true;
    FCurrentMove = 1;
    FLastMove = 1;
    FLastWhiteToMove = true;
    FEnPassant = Square::None;
    FCastlingAllowed = CastleSet::All();
    FFirstMoveNumber = 1;
    FFirstHalfMoveClock = 0;
    FBlackBegins = false;
    FMovedSinceReset = false;
    PositionChanged();
}

void TChessGame::SetStartCounters(int halfMoveClock, int firstMoveNumber)
{
    FFirstHalfMoveClock = std::max(0, halfMoveClock);
    FFirstMoveNumber = std::max(1, firstMoveNumber);
}

void TChessGame::NewGame()
{
    ResetGame();
    RepaintBoard();
}

MoveInfo& TChessGame::Entry(int moveNumber, bool whiteToMove)
{
    // moveNumber must be at least 1, since it serves as an index less one; a number past the end
    // grows the record.
    if (size_t(moveNumber) > FHistory.size()) FHistory.resize(moveNumber);
    return FHistory[moveNumber - 1][whiteToMove ? 0 : 1];
}

const MoveInfo& TChessGame::MoveHistory(int moveNumber, bool whiteToMove) const
{
    static const MoveInfo Empty;
    if (moveNumber < 1 || size_t(moveNumber) > FHistory.size()) return Empty;
    return FHistory[moveNumber - 1][whiteToMove ? 0 : 1];
}

void TChessGame::StoreEntry(int moveNumber, bool whiteToMove)
{
    // Must run before the entry is overwritten: it lowers the counts by the position texts still
    // in the record.
    ForgetRepetitionsFrom(moveNumber, whiteToMove);
    MoveInfo& e = Entry(moveNumber, whiteToMove);
    e.PositionText = Position();
    e.Castling = FCastlingAllowed;
    e.EnPassantSq = FEnPassant;
}

void TChessGame::ForgetRepetitionsFrom(int moveNumber, bool whiteToMove) const
{
    TRepetitions& r = FRepetitions[whiteToMove ? 0 : 1];
    // The counts cover the moves from Start up to but not including End. With Start 1, End 6 and
    // moveNumber 4, entries 5 and 4 are taken out and End becomes 4.
    while (r.End > std::max(moveNumber, r.Start)) {
        --r.End;
        const auto it = r.Counts.find(MoveHistory(r.End, whiteToMove).PositionText);
        if (it != r.Counts.end() && --it->second == 0) r.Counts.erase(it);
    }
}

bool TChessGame::IsThreefold() const
{
    // Only positions with the same side to move can repeat this one: every second entry back,
    // (m - 1, same side), down to move 1. They are counted once, as the record grows, not at
    // every call: a long game would otherwise cost its length at every legality test.
    const int firstMove = (FWhiteToMove && FBlackBegins) ? 2 : 1;
    TRepetitions& r = FRepetitions[FWhiteToMove ? 0 : 1];
    if (r.Start != firstMove) r = TRepetitions { firstMove, firstMove, {} };
    const int end = std::max(firstMove, FCurrentMove);
    ForgetRepetitionsFrom(end, FWhiteToMove);
    for (; r.End < end; ++r.End)
        ++r.Counts[MoveHistory(r.End, FWhiteToMove).PositionText];
    const auto it = r.Counts.find(MoveHistory(FCurrentMove, FWhiteToMove).PositionText);
    // The current entry itself is not counted, so two earlier ones make the third: the same
    // position at moves 1, 3 and 5 gives a count of 2 at move 5.
    return it != r.Counts.end() && it->second >= 2;
}

} // namespace quorvane
