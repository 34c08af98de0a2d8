// ExecuteMove: the one path by which a move changes the game, with its events in a fixed order.
#include "chess/CastlingAndEnPassant.h"
#include "chess/ChessGame.h"

namespace quorvane {

namespace {

// Material weights for the insufficient-material test; a side below 5 cannot mate.
int MaterialWeight(char c)
{
    switch (ToLowerAscii(c)) {
    case 'b':
        return 3;
    case 'n':
        return 2;
    case 'p':
    case 'q':
    case 'r':
        return 5;
    default:
        return 0;
    }
}
constexpr int MatingMaterial = 5;

bool IsPromotionLetter(char c)
{
    c = ToLowerAscii(c);
    return c == 'q' || c == 'r' || c == 'b' || c == 'n';
}

} // namespace

bool TChessGame::ExecuteMove(Square oldSq, Square newSq)
{
    // Step 1, 2.
    FGameOver = false;
    if (!IsLegalMove(oldSq, newSq)) return false;
    FGameEnded = false;
    const int o = Num(oldSq);
    const int n = Num(newSq);
    const Square previousEnPassant = FEnPassant;

    // Step 3: record the position before the move.
    FMovedSinceReset = true;
    StoreEntry(FCurrentMove, FWhiteToMove);
    Entry(FCurrentMove, FWhiteToMove).OldSq = oldSq;
    Entry(FCurrentMove, FWhiteToMove).NewSq = newSq;

    // Step 4: the origin shown empty, and the slide unless a person has just dropped this move.
    RedrawSquare(oldSq);
    AnimateExecutedMove(oldSq, newSq);

    // Step 5: the letters move.
    const char captured = FBoardChars[n];
    FBoardChars[n] = FBoardChars[o];
    FBoardChars[o] = ' ';
    RedrawSquare(newSq);
    DrawPiece(newSq, FBoardChars[n]);
    DrawGridLines();

    // Step 6: side to move, move number and the end of the record.
    if (!FWhiteToMove) ++FCurrentMove;
    FWhiteToMove = !FWhiteToMove;
    FLastMove = FCurrentMove;
    FLastWhiteToMove = FWhiteToMove;
    Entry(FCurrentMove, FWhiteToMove); // make room for the new position's entry

    // Step 7, 8.
    if (OnLegalMove) OnLegalMove(this, oldSq, newSq);
    if (captured != ' ' && OnCapture) OnCapture(this, oldSq, newSq, captured);

    // Step 9: promotion.
    const char moved = FBoardChars[n];
    const int newRank = SquareRank(newSq);
    if ((moved == 'P' || moved == 'p') && (newRank == 8 || newRank == 1)) {
        if (OnPromotion) OnPromotion(this, oldSq, newSq, FPromotionPiece);
        PromotePawn(newSq);
    }

    // Step 10: en passant capture.
    if (newSq == previousEnPassant) {
        const bool whitePawn = FBoardChars[n] == 'P';
        if ((whitePawn || FBoardChars[n] == 'p') && newRank == EnPassantRank(whitePawn)) {
            const Square victim = EnPassantVictim(newSq, whitePawn);
            if (OnCapture) OnCapture(this, oldSq, newSq, FBoardChars[Num(victim)]);
            FBoardChars[Num(victim)] = ' ';
            RedrawSquare(victim);
            DrawGridLines();
        }
    }

    // Step 11: the new en passant square.
    const int oldRank = SquareRank(oldSq);
    const bool whiteDouble = FBoardChars[n] == 'P' && oldRank == 2 && newRank == 4;
    const bool blackDouble = FBoardChars[n] == 'p' && oldRank == 7 && newRank == 5;
    FEnPassant = (whiteDouble || blackDouble) ? ToSquare((o + n) / 2) : Square::None;

    // Step 12: the rook's part of castling.
    MoveRookForCastling(oldSq, newSq);

    // Step 13: castling rights.
    DropCastlingRights(oldSq);
    DropCastlingRights(newSq);

    // Step 14, 15, 16: check, mate, stalemate.
    const bool check = WhiteKingAttacked(newSq, newSq) || BlackKingAttacked(newSq, newSq);
    const bool canMove = HasLegalMove();
    bool draw = false;
    if (check) {
        if (OnCheck) OnCheck(this, oldSq, newSq);
        if (!canMove && OnMate) {
            FGameOver = FGameEnded = true;
            OnMate(this, oldSq, newSq);
        }
    } else if (!canMove) {
        if (OnStaleMate) OnStaleMate(this, oldSq, newSq);
        draw = true;
    }

    // Step 17: insufficient material.
    if (BothSidesLackMatingMaterial()) {
        if (OnNoMatingMaterial) OnNoMatingMaterial(this);
        draw = true;
    }

    // Step 18: record the position after the move.
    StoreEntry(FCurrentMove, FWhiteToMove);
    FLastMove = FCurrentMove;
    FLastWhiteToMove = FWhiteToMove;

    // Step 19, 20, 21.
    if (IsThreefold()) {
        if (OnThreefoldPosition) OnThreefoldPosition(this);
        draw = true;
    }
    if (draw && OnDraw) {
        FGameOver = FGameEnded = true;
        OnDraw(this);
    }
    MoveExecuted(oldSq, newSq);
    if (OnPaint) OnPaint(this);
    return true;
}

bool TChessGame::MakeMove(Square oldSq, Square newSq)
{
    StopThinking();
    const bool done = ExecuteMove(oldSq, newSq);
    MoveMadeByPerson();
    StartThinking();
    return done;
}

char TChessGame::PromotionLetter() const
{
    return IsPromotionLetter(FPromotionPiece) ? FPromotionPiece : 'q';
}

void TChessGame::PromotePawn(Square square)
{
    const int rank = SquareRank(square);
    if (square != Square::None && rank == 8)
        FBoardChars[Num(square)] = ToUpperAscii(PromotionLetter());
    else if (square != Square::None && rank == 1)
        FBoardChars[Num(square)] = ToLowerAscii(PromotionLetter());
    RedrawSquare(square);
    if (square != Square::None) DrawPiece(square, FBoardChars[Num(square)]);
    DrawGridLines();
}

void TChessGame::MoveRookForCastling(Square oldSq, Square newSq)
{
    const CastlingRoute* route = CastlingByKingStep(oldSq, newSq);
    if (!route || FBoardChars[Num(newSq)] != (route->White ? 'K' : 'k')) return;
    const char rook = route->White ? 'R' : 'r';
    const Square rookFrom = route->RookFrom, rookTo = route->RookTo;
    FBoardChars[Num(rookTo)] = rook;
    FBoardChars[Num(rookFrom)] = ' ';
    RedrawSquare(rookFrom);
    DrawPiece(rookTo, rook);
    DrawGridLines();
    if (OnCastle) OnCastle(this, oldSq, newSq);
}

void TChessGame::DropCastlingRights(Square sq)
{
    // A move from or to a king's or rook's home square: the rights that need the piece there go.
    for (const CastlingRoute& route : CastlingRoutes)
        if (sq == route.KingFrom || sq == route.RookFrom) FCastlingAllowed.Exclude(route.Right);
}

bool TChessGame::BothSidesLackMatingMaterial() const
{
    int white = 0, black = 0;
    for (int s = 1; s <= SquareCount; ++s) {
        const char c = FBoardChars[s];
        if (c >= 'A' && c <= 'Z') white += MaterialWeight(c);
        if (c >= 'a' && c <= 'z') black += MaterialWeight(c);
    }
    return white < MatingMaterial && black < MatingMaterial;
}

} // namespace quorvane
