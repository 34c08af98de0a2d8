/*
 * Turns moves into SAN text and back, taking the rules from scratch TChessGame boards loaded with
 * the given position. LegalMoves tries pairs of squares on such a board, and both directions build
 * on its list: WriteSan finds which letters tell the move apart, and ReadSan filters the list by
 * what the text says and accepts exactly one match. PositionAfter plays a move and returns the
 * next position, so a game is followed by feeding each result into the next call. Nothing is kept
 * between calls. WriteSan and PositionAfter expect a move that is legal in the position.
 */
#include "chess/San.h"

#include "chess/ChessGame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quorvane {

namespace {

constexpr char PromotionPieces[] = "qrbn";

bool IsPawn(char c) { return c == 'P' || c == 'p'; }
bool IsKing(char c) { return c == 'K' || c == 'k'; }
bool IsFile(char c) { return FileOfLetter(c) != 0; }
bool IsRank(char c) { return RankOfDigit(c) != 0; }

// Square n is character n - 1, so s must be a real square and the text must cover it.
char PieceAt(const FenPosition& p, Square s) { return p.PositionText[size_t(Num(s) - 1)]; }

bool LastRank(Square s) { return SquareRank(s) == 8 || SquareRank(s) == 1; }

bool IsCastling(const FenPosition& p, const SanMove& m)
{
    // An ordinary king step changes the file by at most one, so two files mean castling. Rights
    // are not checked, as the move is taken to be legal.
    return IsKing(PieceAt(p, m.From)) && std::abs(SquareFile(m.To) - SquareFile(m.From)) == 2;
}

bool IsCapture(const FenPosition& p, const SanMove& m)
{
    if (PieceAt(p, m.To) != ' ') return true;
    // An en passant capture lands on a blank square, so it is known by the pawn changing file onto
    // that square.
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
    // The handlers are set after the position is loaded, so only the move itself can report.
    // Taking the maximum keeps a mate at 2 even if a check is reported after it.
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
        if (game.PieceColor(from) != side) continue;
        for (int to = 1; to <= SquareCount; ++to) {
            const Square f = ToSquare(from), t = ToSquare(to);
            if (!game.IsLegalMove(f, t)) continue;
            // Pawns only move forwards, so either last rank will do without asking the colour. One
            // such step gives four moves.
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
    // Judged on the old position, where the moving pawn and the captured piece still stand.
    const bool resetsClock = IsPawn(PieceAt(position, move.From)) || IsCapture(position, move);
    game.ExecuteMove(move.From, move.To);
    FenPosition after;
    after.PositionText = game.Position();
    after.WhiteToMove = game.WhiteToMove();
    after.Castling = game.CastlingAllowed();
    after.EnPassant = game.EnPassant();
    // A clock of 12 becomes 13 after a quiet piece move and 0 after a pawn move or capture. The
    // move number rises only after Black's move.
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
        // The list holds legal moves only, so a pinned piece does not count as a rival.
        for (const SanMove& m : LegalMoves(position)) {
            if (m.To != move.To || m.From == move.From) continue;
            if (ToUpperAscii(PieceAt(position, m.From)) != piece) continue;
            rivals = true;
            sameFile = sameFile || SquareFile(m.From) == SquareFile(move.From);
            sameRank = sameRank || SquareRank(m.From) == SquareRank(move.From);
        }
        const std::string from = SquareText(move.From);
        // The file letter is enough unless a rival shares the file; then the rank is used, and
        // both if another shares the rank. Knights on b1 and f3 give "Nbd2", rooks on a1 and a5
        // give "R1a3", and a queen on a1 with others on a3 and c1 gives "Qa1c3".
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

std::optional<NotationError> ReadSan(
    const FenPosition& position, const std::string& text, SanMove& out)
{
    std::string s = text;
    while (!s.empty() && std::strchr("+#!?", s.back()))
        s.pop_back();
    const auto refuse
        = [&text](const std::string& why) { return NotationError { "\"" + text + "\": " + why }; };
    if (s.empty()) return refuse("not a move");

    const std::vector<SanMove> legal = LegalMoves(position);
    // Counts the legal moves that fit. out takes the first one, so it is already changed when the
    // text turns out to fit several; check the returned error before using it.
    const auto pick = [&](auto fits) -> std::optional<NotationError> {
        int found = 0;
        for (const SanMove& m : legal) {
            if (!fits(m)) continue;
            if (++found == 1) out = m;
        }
        if (found == 0) return refuse("not a legal move in this position");
        if (found > 1) return refuse("fits more than one legal move");
        return std::nullopt;
    };

    if (s == "O-O" || s == "0-0" || s == "O-O-O" || s == "0-0-0") {
        const int file = s.size() == 3 ? 7 : 3;
        return pick(
            [&](const SanMove& m) { return IsCastling(position, m) && SquareFile(m.To) == file; });
    }

    char piece = 'P';
    size_t at = 0;
    // Only capitals name a piece, so "bxc3" is a pawn move from the b-file and "Bxc3" a bishop
    // move.
    if (std::strchr("KQRBN", s[0])) piece = s[at++];

    // The promotion piece, with or without "=".
    char promotion = 0;
    if (piece == 'P' && s.size() >= 2) {
        const char last = s.back();
        // The letter must follow a rank digit or "=". "e8=Q" and "e8Q" both give 'q' and leave
        // "e8", so that the target square is again the last two characters.
        if (std::strchr("QRBNqrbn", last) && (IsRank(s[s.size() - 2]) || s[s.size() - 2] == '=')) {
            promotion = ToLowerAscii(last);
            s.pop_back();
            if (s.back() == '=') s.pop_back();
        }
    }

    // The length is tested first, so the indexing here and the subtraction below cannot run below
    // zero.
    if (s.size() < at + 2 || !IsFile(s[s.size() - 2]) || !IsRank(s.back()))
        return refuse("not a move");
    const Square to = ParseSquare(std::string_view(s).substr(s.size() - 2));
    // What lies between the piece letter and the target square: "Nbxd7" gives "bx", then "b". The
    // capture sign is dropped without checking that the move captures.
    std::string middle = s.substr(at, s.size() - 2 - at);
    if (!middle.empty() && (middle.back() == 'x' || middle.back() == ':')) middle.pop_back();
    int fromFile = 0, fromRank = 0;
    for (char c : middle) {
        // At most one file and one rank, the file first. Full squares are therefore read too:
        // "e2e4" asks for a pawn from e2.
        if (IsFile(c) && !fromFile && !fromRank)
            fromFile = FileOfLetter(c);
        else if (IsRank(c) && !fromRank)
            fromRank = RankOfDigit(c);
        else
            return refuse("not a move");
    }

    return pick([&](const SanMove& m) {
        const char p = ToUpperAscii(PieceAt(position, m.From));
        if (p != piece || m.To != to) return false;
        if (fromFile && SquareFile(m.From) != fromFile) return false;
        if (fromRank && SquareRank(m.From) != fromRank) return false;
        // A piece named on a move that does not promote fits nothing, so "e4=Q" is refused. With
        // no piece named only the queen fits, which keeps "e8" from matching four moves.
        if (!m.Promotion) return promotion == 0;
        return m.Promotion == (promotion ? promotion : 'q');
    });
}

} // namespace quorvane
