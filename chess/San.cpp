/*
 * Turns moves into text and text into moves by asking a scratch TChessGame, set up anew from the
 * given position for each question, so the caller's position stays as it was and calls share no
 * game. Writing a move goes through the legal moves, to find pieces that could be confused with
 * it, and then plays it to learn of check or mate. Reading strips the text of its marks, parses it
 * into a pattern and keeps the legal moves that fit. One fitting move is the answer; none or
 * several lead to a refusal worded for the player.
 */
#include "chess/San.h"

#include "chess/ChessGame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quorvane {

namespace {

// LegalMoves lists a promotion's four moves in this order; its loop stops at the terminator.
constexpr char PromotionPieces[] = "qrbn";

bool IsPawn(char c) { return c == 'P' || c == 'p'; }
bool IsKing(char c) { return c == 'K' || c == 'k'; }
bool IsFile(char c) { return FileOfLetter(c) != 0; }
bool IsRank(char c) { return RankOfDigit(c) != 0; }

// The text holds square 1 at index 0; s must not be Square::None, whose index would be out of
// range.
char PieceAt(const FenPosition& p, Square s) { return p.PositionText[size_t(Num(s) - 1)]; }

bool LastRank(Square s) { return SquareRank(s) == 8 || SquareRank(s) == 1; }

bool IsCastling(const FenPosition& p, const SanMove& m)
{
    // A legal king move changes the file by two only in castling.
    return IsKing(PieceAt(p, m.From)) && std::abs(SquareFile(m.To) - SquareFile(m.From)) == 2;
}

bool IsCapture(const FenPosition& p, const SanMove& m)
{
    if (PieceAt(p, m.To) != ' ') return true;
    // En passant lands on an empty square, so the test above misses it. The file must change too,
    // as a pawn pushed straight ahead takes nothing.
    return IsPawn(PieceAt(p, m.From)) && m.To == p.EnPassant
        && SquareFile(m.To) != SquareFile(m.From);
}

// What the move does to the opponent once played: 0 nothing, 1 check, 2 mate.
int CheckKind(const FenPosition& p, const SanMove& m)
{
    TChessGame game;
    ApplyFen(game, p);
    game.SetPromotionPiece(m.Promotion ? m.Promotion : 'q');
    int kind = 0;
    // std::max keeps a mate at 2 even if OnCheck is called after OnMate.
    game.OnCheck = [&kind](TChessGame*, Square, Square) { kind = std::max(kind, 1); };
    game.OnMate = [&kind](TChessGame*, Square, Square) { kind = 2; };
    game.ExecuteMove(m.From, m.To);
    return kind;
}

} // namespace

std::vector<SanMove> LegalMoves(const FenPosition& position)
{
    TChessGame game;
    ApplyFen(game, position);
    std::vector<SanMove> moves;
    const int side = position.WhiteToMove ? 1 : 0;
    for (int from = 1; from <= SquareCount; ++from) {
        // PieceColor answers 1 for White and 0 for Black, so squares without a piece of the side
        // to move are passed over before their 64 targets are tried.
        if (game.PieceColor(from) != side) continue;
        for (int to = 1; to <= SquareCount; ++to) {
            const Square f = ToSquare(from), t = ToSquare(to);
            if (!game.IsLegalMove(f, t)) continue;
            if (IsPawn(PieceAt(position, f)) && LastRank(t)) {
                for (const char* c = PromotionPieces; *c; ++c)
                    moves.push_back({ f, t, *c });
            } else {
                moves.push_back({ f, t, 0 });
            }
        }
    }
    return moves;
}

FenPosition PositionAfter(const FenPosition& position, const SanMove& move)
{
    TChessGame game;
    ApplyFen(game, position);
    game.SetPromotionPiece(move.Promotion ? move.Promotion : 'q');
    const bool resetsClock = IsPawn(PieceAt(position, move.From)) || IsCapture(position, move);
    game.ExecuteMove(move.From, move.To);
    FenPosition after;
    after.PositionText = game.Position();
    after.WhiteToMove = game.WhiteToMove();
    after.Castling = game.CastlingAllowed();
    after.EnPassant = game.EnPassant();
    // Clock and move number are carried on from the given position, not read from the scratch
    // game: after a black knight's quiet move at clock 3, move 12, they are 4 and 13.
    after.HalfMoveClock = resetsClock ? 0 : position.HalfMoveClock + 1;
    after.FullMoveNumber = position.FullMoveNumber + (position.WhiteToMove ? 0 : 1);
    return after;
}

std::string WriteSan(const FenPosition& position, const SanMove& move)
{
    std::string san;
    const char piece = ToUpperAscii(PieceAt(position, move.From));
    if (IsCastling(position, move)) {
        san = SquareFile(move.To) == 7 ? "O-O" : "O-O-O";
    } else if (piece == 'P') {
        if (IsCapture(position, move)) {
            san += SquareText(move.From)[0];
            san += 'x';
        }
        san += SquareText(move.To);
        if (move.Promotion) {
            san += '=';
            san += ToUpperAscii(move.Promotion);
        }
    } else {
        san += piece;
        // The same piece's other moves to the same square decide which letters tell it apart.
        bool rivals = false, sameFile = false, sameRank = false;
        for (const SanMove& m : LegalMoves(position)) {
            if (m.To != move.To || m.From == move.From) continue;
            if (ToUpperAscii(PieceAt(position, m.From)) != piece) continue;
            rivals = true;
            sameFile = sameFile || SquareFile(m.From) == SquareFile(move.From);
            sameRank = sameRank || SquareRank(m.From) == SquareRank(move.From);
        }
        const std::string from = SquareText(move.From);
        // With rivals, the file letter is left out only where one shares the file and none shares
        // the rank. Knights on b1 and f3 going to d2 give Nbd2; rooks on a1 and a5 going to a3
        // give R1a3; a queen on a1 with rivals on a3 and c1 gives Qa1b2. A piece pinned so that it
        // may not go there is no rival, since LegalMoves does not list its move.
        if (rivals && (!sameFile || sameRank)) san += from[0];
        if (rivals && sameFile) san += from[1];
        if (IsCapture(position, move)) san += 'x';
        san += SquareText(move.To);
    }
    const int kind = CheckKind(position, move);
    if (kind == 2) san += '#';
    if (kind == 1) san += '+';
    return san;
}

namespace {

// What a move's text says: castling, or a piece (and where it comes from, as far as said) going
// to a square, perhaps with the piece a pawn becomes.
struct MovePattern {
    int CastleFile = 0; // 7 king side, 3 queen side, 0 not castling
    char Piece = 'P'; // as written, 'P' for a pawn
    bool PieceGiven = false; // a letter was written
    int FromFile = 0, FromRank = 0; // 0 when not written
    Square To = Square::None;
    char Promotion = 0;

    // Both coordinates of the start square, as long algebraic notation writes every move.
    bool LongForm() const { return FromFile && FromRank; }
};

// The pieces of figurine notation, in UTF-8, and their letters.
constexpr const char* Figurines[][2] = { { "\u2654", "K" }, { "\u2655", "Q" }, { "\u2656", "R" },
    { "\u2657", "B" }, { "\u2658", "N" }, { "\u265A", "K" }, { "\u265B", "Q" }, { "\u265C", "R" },
    { "\u265D", "B" }, { "\u265E", "N" } };

std::string WithLetters(std::string s)
{
    // Each search starts again at the front, and still ends: a figurine's bytes give way to one
    // ASCII letter, which no figurine contains. White and black figurines give the same letter.
    for (const auto& f : Figurines)
        for (size_t at = s.find(f[0]); at != std::string::npos; at = s.find(f[0]))
            s.replace(at, std::strlen(f[0]), f[1]);
    return s;
}

// Reads the text (its marks "+#!?" already gone) into a pattern; false when it is not a move.
bool ParsePattern(std::string s, MovePattern& m)
{
    if (s == "O-O" || s == "0-0" || s == "O-O-O" || s == "0-0-0") {
        // The king-side forms are three characters long, the queen-side forms five.
        m.CastleFile = s.size() == 3 ? 7 : 3;
        return true;
    }
    size_t at = 0;
    // strchr also finds the terminating zero, so an empty text would pass as a piece letter here;
    // ReadSan refuses it first. Upper case only: "Bxc3" is a bishop's move, "bxc3" a pawn's.
    if (std::strchr("KQRBNP", s[0])) {
        m.Piece = s[at++];
        m.PieceGiven = true;
    }
    // The promotion piece, with or without "=" (or an old "/"), in either case (coordinate
    // notation as some programs write it: "b7b8N").
    if (m.Piece == 'P' && s.size() >= at + 3) {
        const char last = s.back();
        const char before = s[s.size() - 2];
        if (std::strchr("QRBNqrbn", last) && (IsRank(before) || before == '=' || before == '/')) {
            // For "e8=Q" this stores 'q' and cuts the text to "e8=", then to "e8", which leaves
            // the target square last, where the code below expects it.
            m.Promotion = ToLowerAscii(last);
            s.pop_back();
            if (s.back() == '=' || s.back() == '/') s.pop_back();
        }
    }
    if (s.size() < at + 2 || !IsFile(s[s.size() - 2]) || !IsRank(s.back())) return false;
    m.To = ParseSquare(std::string_view(s).substr(s.size() - 2));
    // "Rf1xa1" leaves "f1x" here, then "f1", which sets FromFile to 6 and FromRank to 1.
    std::string middle = s.substr(at, s.size() - 2 - at);
    // "x" or ":" for a capture, "-" between the squares of long algebraic notation.
    if (!middle.empty() && std::strchr("x:-", middle.back())) middle.pop_back();
    // A file may come only before a rank, and each only once, so "1f" and "ff" are refused.
    for (char c : middle) {
        if (IsFile(c) && !m.FromFile && !m.FromRank)
            m.FromFile = FileOfLetter(c);
        else if (IsRank(c) && !m.FromRank)
            m.FromRank = RankOfDigit(c);
        else
            return false;
    }
    return true;
}

bool Fits(const FenPosition& p, const MovePattern& pattern, const SanMove& m)
{
    // Castling written as "e1g1" has no CastleFile and goes through the comparisons below as a
    // king's move.
    if (pattern.CastleFile) return IsCastling(p, m) && SquareFile(m.To) == pattern.CastleFile;
    if (m.To != pattern.To) return false;
    if (pattern.FromFile && SquareFile(m.From) != pattern.FromFile) return false;
    if (pattern.FromRank && SquareRank(m.From) != pattern.FromRank) return false;
    // Long algebraic notation names the start square; a letter, when written, must be the
    // piece's own. Short notation names the piece, a pawn by no letter.
    const char piece = ToUpperAscii(PieceAt(p, m.From));
    // So "g1f3" fits whatever piece stands on g1, while "Pg1f3" and "f3" need a pawn.
    if (!(pattern.LongForm() && !pattern.PieceGiven) && piece != pattern.Piece) return false;
    if (!m.Promotion) return pattern.Promotion == 0;
    // With no piece named, only the queen of the four promotions fits, so a plain "e8" is not
    // ambiguous for that reason.
    return m.Promotion == (pattern.Promotion ? pattern.Promotion : 'q');
}

std::vector<SanMove> Fitting(const FenPosition& p, const MovePattern& pattern)
{
    std::vector<SanMove> fitting;
    for (const SanMove& m : LegalMoves(p))
        if (Fits(p, pattern, m)) fitting.push_back(m);
    return fitting;
}

TWording PieceName(char letter)
{
    switch (ToUpperAscii(letter)) {
    case 'K':
        return Wording(QT_TRANSLATE_NOOP("Rules", "king"));
    case 'Q':
        return Wording(QT_TRANSLATE_NOOP("Rules", "queen"));
    case 'R':
        return Wording(QT_TRANSLATE_NOOP("Rules", "rook"));
    case 'B':
        return Wording(QT_TRANSLATE_NOOP("Rules", "bishop"));
    case 'N':
        return Wording(QT_TRANSLATE_NOOP("Rules", "knight"));
    default:
        return Wording(QT_TRANSLATE_NOOP("Rules", "pawn"));
    }
}

// Why no legal move fits the pattern, in a player's words.
TWording WhyNoMove(const FenPosition& p, const MovePattern& pattern)
{
    // The other side's move, written where it is not its turn.
    FenPosition other = p;
    other.WhiteToMove = !p.WhiteToMove;
    // An en passant capture is open only to the side whose turn it is, so the square is dropped
    // for the other side.
    other.EnPassant = Square::None;
    if (!Fitting(other, pattern).empty())
        return p.WhiteToMove ? Wording(
                   QT_TRANSLATE_NOOP("Rules", "that is a move for Black, but it is White's turn"))
                             : Wording(QT_TRANSLATE_NOOP(
                                 "Rules", "that is a move for White, but it is Black's turn"));
    if (pattern.CastleFile == 7)
        return p.WhiteToMove
            ? Wording(QT_TRANSLATE_NOOP("Rules", "White cannot castle king side here"))
            : Wording(QT_TRANSLATE_NOOP("Rules", "Black cannot castle king side here"));
    if (pattern.CastleFile)
        return p.WhiteToMove
            ? Wording(QT_TRANSLATE_NOOP("Rules", "White cannot castle queen side here"))
            : Wording(QT_TRANSLATE_NOOP("Rules", "Black cannot castle queen side here"));
    // Castling patterns have all returned above, so To is a real square from here on.
    const std::string to = SquareText(pattern.To);
    if (pattern.LongForm()) {
        const Square from = MakeSquare(pattern.FromFile, pattern.FromRank);
        const char there = PieceAt(p, from);
        const std::string at = SquareText(from);
        if (there == ' ')
            return Wording(QT_TRANSLATE_NOOP("Rules", "there is no piece on %1"), { at });
        const bool white = there >= 'A' && there <= 'Z';
        // Reached when the other side could not play the move either: with White to move and a
        // black pawn on e7, "e7e4" gets this answer, while a playable "e7e5" is caught by the
        // first test.
        if (white != p.WhiteToMove)
            return white ? Wording(QT_TRANSLATE_NOOP("Rules",
                                       "the piece on %1 is White's, and it is Black's turn"),
                       { at })
                         : Wording(QT_TRANSLATE_NOOP("Rules",
                                       "the piece on %1 is Black's, and it is White's turn"),
                             { at });
        if (pattern.PieceGiven && ToUpperAscii(there) != pattern.Piece)
            return Wording(QT_TRANSLATE_NOOP("Rules", "the piece on %1 is a %2, not a %3"),
                { at, PieceName(there), PieceName(pattern.Piece) });
        if (pattern.Promotion && !(IsPawn(there) && LastRank(pattern.To)))
            return Wording(
                QT_TRANSLATE_NOOP("Rules", "only a pawn that reaches the last rank is promoted"));
        return Wording(QT_TRANSLATE_NOOP("Rules", "the %1 on %2 cannot go to %3"),
            { PieceName(there), at, to });
    }
    if (pattern.Promotion && !LastRank(pattern.To))
        return Wording(
            QT_TRANSLATE_NOOP("Rules", "only a pawn that reaches the last rank is promoted"));
    return p.WhiteToMove ? Wording(QT_TRANSLATE_NOOP("Rules", "no white %1 can go to %2 here"),
               { PieceName(pattern.Piece), to })
                         : Wording(QT_TRANSLATE_NOOP("Rules", "no black %1 can go to %2 here"),
                             { PieceName(pattern.Piece), to });
}

} // namespace

NotationError NotationRefusal(TWording why)
{
    NotationError error;
    // The English text is made first, as the next line moves why away.
    error.Message = English(why);
    error.Why = std::move(why);
    return error;
}

// out is written only when exactly one legal move fits; an empty result means success.
std::optional<NotationError> ReadSan(
    const FenPosition& position, const std::string& text, SanMove& out)
{
    std::string s = WithLetters(text);
    // Done before the en passant marks are looked for, so "exd6e.p.+" first loses its "+" and then
    // "e.p.", which leaves "exd6".
    while (!s.empty() && std::strchr("+#!?", s.back()))
        s.pop_back();
    // En passant marked as such: "exd6e.p.", "e5d6ep".
    for (const char* mark : { "e.p.", "ep" })
        if (s.size() > std::strlen(mark) + 2
            && s.compare(s.size() - std::strlen(mark), std::string::npos, mark) == 0)
            s.erase(s.size() - std::strlen(mark));
    // Quotes the text as it was typed, not the stripped s.
    const auto refuse = [&text](TWording why) {
        return NotationRefusal(
            Wording(QT_TRANSLATE_NOOP("Rules", "\"%1\": %2"), { text, std::move(why) }));
    };
    // Tested before parsing, which would refuse these with no more than "not a move".
    if (s == "--" || s == "Z0" || s == "0000" || s == "@@@@")
        return refuse(Wording(QT_TRANSLATE_NOOP(
            "Rules", "a null move (a pass), which no game on the board can have")));
    MovePattern pattern;
    if (s.empty() || !ParsePattern(s, pattern))
        return refuse(Wording(QT_TRANSLATE_NOOP("Rules", "not a move")));

    const std::vector<SanMove> fitting = Fitting(position, pattern);
    if (fitting.size() == 1) {
        out = fitting.front();
        return std::nullopt;
    }
    if (fitting.empty()) return refuse(WhyNoMove(position, pattern));
    // "write Nbd2 or Nfd2", "write Qa1b2, Qa3b2 or Qc1b2"
    TWording names = WriteSan(position, fitting.front());
    for (size_t i = 1; i < fitting.size(); ++i) {
        // Each step wraps the names so far as %1 of a new wording: three moves become "A, B" and
        // then "A, B or C".
        names = i + 1 < fitting.size() ? Wording(
                    QT_TRANSLATE_NOOP("Rules", "%1, %2"), { names, WriteSan(position, fitting[i]) })
                                       : Wording(QT_TRANSLATE_NOOP("Rules", "%1 or %2"),
                                           { names, WriteSan(position, fitting[i]) });
    }
    return refuse(
        Wording(QT_TRANSLATE_NOOP("Rules", "more than one move fits; write %1"), { names }));
}

} // namespace quorvane
