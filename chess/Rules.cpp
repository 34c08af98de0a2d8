// Move legality: the piece rules, castling, king attacks and the search for any legal move.
#include "chess/CastlingAndEnPassant.h"
#include "chess/ChessGame.h"

#include <cstdlib>

namespace quorvane {

namespace {

// Each pair is a file step and a rank step, which the ray walks multiply by the distance.
constexpr int Diagonals[4][2] = { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } };
constexpr int Lines[4][2] = { { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } };
constexpr int KnightJumps[8][2]
    = { { 1, 2 }, { 1, -2 }, { -1, 2 }, { -1, -2 }, { 2, 1 }, { 2, -1 }, { -2, 1 }, { -2, -1 } };

int FileDistance(Square a, Square b) { return std::abs(SquareFile(a) - SquareFile(b)); }
int RankDistance(Square a, Square b) { return std::abs(SquareRank(a) - SquareRank(b)); }

bool OnBoard(Square s) { return Num(s) >= 1 && Num(s) <= SquareCount; }

} // namespace

bool TChessGame::IsLegalMove(Square oldSq, Square newSq) const
{
    // Real squares, the piece rules, and no position that has already occurred three times.
    // The tests are pure, so the costly walk through the record comes last.
    if (!OnBoard(oldSq) || !OnBoard(newSq)) return false;
    return PassesPieceRules(oldSq, newSq) && !IsThreefold();
}

// Steps 3 to 6 of the legality test: everything but the repetition refusal.
bool TChessGame::PassesPieceRules(Square oldSq, Square newSq) const
{
    const int mover = PieceColor(oldSq);
    // A blank square has colour -1 and matches neither side, so it is refused here too.
    if (mover != (FWhiteToMove ? 1 : 0)) return false;
    // This also refuses a move from a square to itself, which KingMoveOk alone would accept as a
    // step of zero.
    if (PieceColor(newSq) == mover) return false;

    bool ruleOk = false;
    switch (ToLowerAscii(FBoardChars[Num(oldSq)])) {
    case 'p':
        ruleOk = PawnMoveOk(oldSq, newSq);
        break;
    case 'n':
        ruleOk = KnightMoveOk(oldSq, newSq);
        break;
    case 'b':
        ruleOk = BishopMoveOk(oldSq, newSq);
        break;
    case 'r':
        ruleOk = RookMoveOk(oldSq, newSq);
        break;
    case 'q':
        ruleOk = QueenMoveOk(oldSq, newSq);
        break;
    case 'k':
        ruleOk = KingMoveOk(oldSq, newSq);
        break;
    default:
        return false; // a letter no rule knows cannot move
    }
    if (!ruleOk) return false;
    // The rules above look only at how the piece moves. This test plays the move on a copy and
    // refuses it if the mover's own king is then attacked, which covers pinned pieces, unanswered
    // checks and a king stepping into attack.
    return mover == 1 ? !WhiteKingAttacked(oldSq, newSq) : !BlackKingAttacked(oldSq, newSq);
}

// Asks PassesPieceRules and not IsLegalMove, so a threefold repetition is not mistaken for a side
// that has no moves. It stops at the first move found.
bool TChessGame::HasLegalMove() const
{
    const int side = FWhiteToMove ? 1 : 0;
    for (int from = 1; from <= SquareCount; ++from) {
        if (PieceColor(from) != side) continue;
        for (int to = 1; to <= SquareCount; ++to)
            if (PassesPieceRules(ToSquare(from), ToSquare(to))) return true;
    }
    return false;
}

bool TChessGame::PawnMoveOk(Square oldSq, Square newSq) const
{
    const int color = PieceColor(oldSq);
    if (color < 0) return false;
    const bool white = color == 1;
    const int forward = white ? 1 : -1;
    const int startRank = white ? 2 : 7;
    const int doubleRank = white ? 4 : 5;
    const int df = FileDistance(oldSq, newSq);
    const bool newBlank = FBoardChars[Num(newSq)] == ' ';

    if (SquareRank(newSq) == SquareRank(oldSq) + forward) {
        // A straight step needs a blank square, as pawns do not capture forwards.
        if (df == 0) return newBlank;
        // A diagonal step needs an enemy piece, whose colour is 1 - color, or the en passant
        // square, which is itself blank.
        if (df == 1) return PieceColor(newSq) == 1 - color || newSq == FEnPassant;
        return false;
    }
    // The mean of the two square numbers is the square jumped over: e3 for e2 to e4. It means
    // something only for a double step, so the rank and file tests come before its use.
    const Square between = ToSquare((Num(oldSq) + Num(newSq)) / 2);
    return SquareRank(oldSq) == startRank && SquareRank(newSq) == doubleRank && df == 0 && newBlank
        && FBoardChars[Num(between)] == ' ';
}

bool TChessGame::KnightMoveOk(Square oldSq, Square newSq) const
{
    const int df = FileDistance(oldSq, newSq);
    const int dr = RankDistance(oldSq, newSq);
    return (df == 2 && dr == 1) || (df == 1 && dr == 2);
}

// Walks each direction from oldSq; allowed when newSq is reached before any piece stands in the
// way and newSq is empty or holds a piece of the other colour.
bool TChessGame::SlideReaches(Square oldSq, Square newSq, const int (*dirs)[2], int dirCount) const
{
    const int mover = PieceColor(oldSq);
    const int f = SquareFile(oldSq);
    const int r = SquareRank(oldSq);
    for (int d = 0; d < dirCount; ++d) {
        for (int k = 1; k <= 7; ++k) {
            const Square s = MakeSquare(f + dirs[d][0] * k, r + dirs[d][1] * k);
            const int color = PieceColor(s);
            // Tested before the blocking test below, so that the first piece met can be captured.
            // With a rook on a1 and an enemy on a4, a4 is reached at k = 3, but a5 is not, because
            // the walk breaks there.
            if (s == newSq && (color == -1 || color != mover)) return true;
            if (color != -1) break;
        }
    }
    return false;
}

bool TChessGame::BishopMoveOk(Square oldSq, Square newSq) const
{
    return SlideReaches(oldSq, newSq, Diagonals, 4);
}

bool TChessGame::RookMoveOk(Square oldSq, Square newSq) const
{
    return SlideReaches(oldSq, newSq, Lines, 4);
}

bool TChessGame::QueenMoveOk(Square oldSq, Square newSq) const
{
    return BishopMoveOk(oldSq, newSq) || RookMoveOk(oldSq, newSq);
}

bool TChessGame::KingMoveOk(Square oldSq, Square newSq) const
{
    // Whether the target square is attacked is left to PassesPieceRules. A longer step can only be
    // castling.
    if (FileDistance(oldSq, newSq) <= 1 && RankDistance(oldSq, newSq) <= 1) return true;
    return CastlingOk(oldSq, newSq);
}

bool TChessGame::CastlingOk(Square oldSq, Square newSq) const
{
    const bool white = PieceColor(oldSq) == 1;
    // Null when the two squares are not a castling step. The colour is compared as well, so a king
    // cannot use the other side's route.
    const CastlingRoute* route = CastlingByKingStep(oldSq, newSq);
    if (!route || route->White != white) return false;
    if (!FCastlingAllowed.Has(route->Right)) return false;
    // The right alone does not prove that the rook is there, so its square is checked too.
    if (FBoardChars[Num(route->RookFrom)] != (white ? 'R' : 'r')) return false;
    // A None entry is an unused slot and is skipped.
    for (Square s : route->Between)
        if (s != Square::None && FBoardChars[Num(s)] != ' ') return false;
    // The king is tried on each square of the path in turn, as castling through an attacked square
    // is not allowed.
    for (Square s : KingPath(*route))
        if (KingAttacked(white, route->KingFrom, s)) return false;
    return true;
}

bool TChessGame::WhiteKingAttacked(Square oldSq, Square newSq) const
{
    return KingAttacked(true, oldSq, newSq);
}

bool TChessGame::BlackKingAttacked(Square oldSq, Square newSq) const
{
    return KingAttacked(false, oldSq, newSq);
}

// Tells whether the king of the given colour would be attacked after the move. It works on its own
// copy, so FBoardChars is never touched.
bool TChessGame::KingAttacked(bool white, Square oldSq, Square newSq) const
{
    // Step 1: a copy of the squares with the move applied (and an en passant victim removed).
    char b[SquareCount + 1];
    for (int n = 1; n <= SquareCount; ++n)
        b[n] = FBoardChars[n];
    // Probes beyond the edge rely on MakeSquare leading to slot 0. Its NUL equals no piece letter
    // and is not a blank, so it also ends a ray.
    b[0] = '\0';
    // With a square off the board no move is applied, and the king is judged on the board as it
    // stands.
    if (OnBoard(oldSq) && OnBoard(newSq)) {
        const char moving = b[Num(oldSq)];
        // Clearing before placing keeps the piece on the board when both squares are the same.
        b[Num(oldSq)] = ' ';
        b[Num(newSq)] = moving;
        const bool whitePawn = moving == 'P';
        // The captured pawn is not on the target square, so it must be removed separately or it
        // would still block lines. With a white king on a5, pawns on d5 (black) and e5 (white) and
        // a black rook on h5, exd6 empties both pawn squares and exposes the king.
        if (oldSq != newSq && newSq == FEnPassant && (whitePawn || moving == 'p')
            && SquareRank(newSq) == EnPassantRank(whitePawn))
            b[Num(EnPassantVictim(newSq, whitePawn))] = ' ';
    }
    auto at = [&b](int f, int r) { return b[Num(MakeSquare(f, r))]; };

    // Step 2: the king; a side without one counts as attacked.
    const char king = white ? 'K' : 'k';
    int kingSq = 0;
    for (int n = 1; n <= SquareCount && !kingSq; ++n)
        if (b[n] == king) kingSq = n;
    // As a result, PassesPieceRules refuses each move of a side that has no king.
    if (!kingSq) return true;
    const int f = SquareFile(kingSq);
    const int r = SquareRank(kingSq);

    // Step 3: the enemy's letters, seen from the king.
    const char pawn = white ? 'p' : 'P', knight = white ? 'n' : 'N', bishop = white ? 'b' : 'B';
    const char rook = white ? 'r' : 'R', queen = white ? 'q' : 'Q', enemyKing = white ? 'k' : 'K';
    // Pawns attack forwards, so a black pawn attacking a white king on e4 stands on d5 or f5, one
    // rank above it.
    const int pawnRank = white ? r + 1 : r - 1;
    if (at(f - 1, pawnRank) == pawn || at(f + 1, pawnRank) == pawn) return true;
    for (const auto& j : KnightJumps)
        if (at(f + j[0], r + j[1]) == knight) return true;

    // Follows each ray over blanks to the first piece, which alone decides it. The queen counts in
    // both sets of directions, the enemy king only at distance 1. With a king on e1 and a rook on
    // e8, the hit comes at k = 7 if the file is empty.
    auto rayHits = [&](const int(*dirs)[2], char slider) {
        for (int d = 0; d < 4; ++d) {
            for (int k = 1; k <= 7; ++k) {
                const char c = at(f + dirs[d][0] * k, r + dirs[d][1] * k);
                if (c == ' ') continue;
                if (c == slider || c == queen || (c == enemyKing && k == 1)) return true;
                break;
            }
        }
        return false;
    };
    return rayHits(Diagonals, bishop) || rayHits(Lines, rook);
}

} // namespace quorvane
