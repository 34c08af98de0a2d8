// TChessGame: the state of one chess game and all of its rules, free of any widget.
//
// It keeps the position as a character per square (BoardChars), the side to move, the castling
// rights, the en passant square and the move number, plus the game record of every position
// reached. It decides legality, executes moves with their events, detects the end of the game,
// steps through the record and lists the moves.
//
// The board widget derives from it: the protected virtual hooks (repainting, animation, stopping
// and starting the computer) do nothing here and are overridden by the widget; tests override
// them to watch when they are called. Everything runs on the window thread.
#pragma once

#include "chess/ChessTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorvane {

class TChessGame;

// One entry of the game record: a position and the half-move played from it.
struct MoveInfo {
    std::string PositionText; // the 64-character position text
    CastleSet Castling; // CastlingAllowed in that position
    Square OldSq = Square::None; // where the half-move played from here started
    Square NewSq = Square::None; // where it went
    Square EnPassantSq = Square::None; // EnPassant in that position
};

// Events. Every one is optional: an empty function is skipped. Sender is always the board.
using TNotifyEvent = std::function<void(TChessGame* Sender)>;
using TMoveEvent = std::function<void(TChessGame* Sender, Square oldSq, Square newSq)>;
using TCaptureEvent
    = std::function<void(TChessGame* Sender, Square oldSq, Square newSq, char CapturedPiece)>;
using TOneSquareEvent = std::function<void(TChessGame* Sender, Square square)>;
using TPromotionEvent
    = std::function<void(TChessGame* Sender, Square oldSq, Square newSq, char& NewPiece)>;
using TThinkEvent = std::function<void(TChessGame* Sender, Square& oldsq, Square& newsq)>;

class TChessGame {
public:
    TChessGame();
    virtual ~TChessGame() = default;
    TChessGame(const TChessGame&) = delete;
    TChessGame& operator=(const TChessGame&) = delete;

    // ---- Position model --------------------------------------------------------------------
    // Index 0 is never a piece ('_' after a reset, blank after a parse), 1 ... 64 are the
    // squares by number, 65 is always NUL.
    const BoardArray& BoardChars() const { return FBoardChars; }
    // The fields a search reads when it loads the position; valid as long as the game lives.
    TPositionFields PositionFields() const
    {
        return { &FBoardChars, &FWhiteToMove, &FCastlingAllowed, &FEnPassant };
    }

    // The 64-character position text. Writing parses any bytes: piece letters from
    // " PNBRQKpnbrqk" are kept, every other character leaves its square blank, reading stops at
    // a NUL or after 64 characters; "init" and "newgame" in any letter case give the start
    // position. Side to move, rights, en passant square and record are left as they were.
    std::string Position() const;
    void SetPosition(const std::string& text);

    bool WhiteToMove() const { return FWhiteToMove; }
    void SetWhiteToMove(bool value);

    CastleSet CastlingAllowed() const { return FCastlingAllowed; }
    void SetCastlingAllowed(CastleSet value) { FCastlingAllowed = value; }

    // Only squares of rank 3 and rank 6 are accepted; any other value is ignored.
    Square EnPassant() const { return FEnPassant; }
    void SetEnPassant(Square value);

    // The number of the move in progress; writing it has no effect.
    int CurrentMove() const { return FCurrentMove; }
    void SetCurrentMove(int) { }

    // The letter a pawn on the last rank becomes. Only q, r, b, n (either case) name a piece;
    // any other letter promotes to a queen (the field keeps what was written).
    char PromotionPiece() const { return FPromotionPiece; }
    void SetPromotionPiece(char value) { FPromotionPiece = value; }

    // -1, 0 or 1: no piece, a black piece or a white piece on square n (0 ... 64).
    int PieceColor(int n) const;
    int PieceColor(Square s) const { return PieceColor(Num(s)); }

    // Set by ExecuteMove right before OnMate or OnDraw; cleared when the next ExecuteMove begins
    // and by everything that sets up a new position (ResetGame, NewGame, writing Position or
    // WhiteToMove, a step through the record).
    bool GameOver() const { return FGameOver; }
    // Set with GameOver, but kept until the position changes: an executed move, a step through
    // the record, a new game, a new position or side to move. A refused move leaves it set.
    // While it is set the computer makes no move.
    bool GameEnded() const { return FGameEnded; }

    // ---- Game record ------------------------------------------------------------------------
    // Entry (m, white) is the position in which White is to play move m. The record grows as
    // the game goes on: games of any length are kept.
    const MoveInfo& MoveHistory(int moveNumber, bool whiteToMove) const;
    int LastMove() const { return FLastMove; }
    bool LastWhiteToMove() const { return FLastWhiteToMove; }

    void ResetGame();
    void NewGame();
    // The move number and half-move clock of the game's first position, as a position text
    // from outside gave them; ResetGame sets them back to 1 and 0. The record itself always
    // begins with move 1: these only number it as the text did.
    int FirstMoveNumber() const { return FFirstMoveNumber; }
    int FirstHalfMoveClock() const { return FFirstHalfMoveClock; }
    void SetStartCounters(int halfMoveClock, int firstMoveNumber);
    // True when the record begins with Black to move: the side was set to Black after the last
    // reset and before the first move. Entry (1, White) is then no part of this game.
    bool RecordBeginsWithBlack() const { return FBlackBegins; }
    // True when the current position, with the same side to move, occurred at least twice
    // before in the record (the 64 squares are compared).
    bool IsThreefold() const;

    // ---- Legality ---------------------------------------------------------------------------
    bool IsLegalMove(Square oldSq, Square newSq) const;
    bool HasLegalMove() const;
    // Whether the white (black) king is attacked once the piece on oldSq stands on newSq.
    // The same square twice asks about the position as it stands. No king counts as attacked.
    bool WhiteKingAttacked(Square oldSq, Square newSq) const;
    bool BlackKingAttacked(Square oldSq, Square newSq) const;
    // Whether the king of the side to move is attacked in the position as it stands.
    bool SideToMoveInCheck() const
    {
        return FWhiteToMove ? WhiteKingAttacked(Square::None, Square::None)
                            : BlackKingAttacked(Square::None, Square::None);
    }

    bool PawnMoveOk(Square oldSq, Square newSq) const;
    bool KnightMoveOk(Square oldSq, Square newSq) const;
    bool BishopMoveOk(Square oldSq, Square newSq) const;
    bool RookMoveOk(Square oldSq, Square newSq) const;
    bool QueenMoveOk(Square oldSq, Square newSq) const;
    bool KingMoveOk(Square oldSq, Square newSq) const;

    // ---- Move execution ---------------------------------------------------------------------
    // Executes a legal move with all its events; false (and nothing changed) when refused.
    bool ExecuteMove(Square oldSq, Square newSq);
    // A person's move: stops the computer, executes, lets the computer answer.
    bool MakeMove(Square oldSq, Square newSq);
    void PromotePawn(Square square);

    // ---- Navigation -------------------------------------------------------------------------
    // False for a position outside the record, and for (1, White) of a game that began with
    // Black to move.
    bool GotoPosition(int moveNumber, bool whiteToMove);
    bool MoveBack();
    bool MoveForward();
    // Appends one line per half-move of the record: "1. E2-E4", then 14 blanks and "E7-E5". A
    // game that began with Black to move has no line for White's first move.
    void GetMoveList(std::vector<std::string>& list) const;

    // ---- Events -----------------------------------------------------------------------------
    TCaptureEvent OnCapture;
    TMoveEvent OnCastle;
    TMoveEvent OnCheck;
    TNotifyEvent OnDraw;
    TMoveEvent OnLegalMove;
    TMoveEvent OnMate;
    TNotifyEvent OnNoMatingMaterial;
    TNotifyEvent OnPaint;
    TPromotionEvent OnPromotion;
    TMoveEvent OnStaleMate;
    TNotifyEvent OnThreefoldPosition;

    // ---- Computer control -------------------------------------------------------------------
    // Stop the computer's search and wait until it is parked; let it start if it is its turn.
    // Nothing to do without a search thread.
    virtual void StopThinking() { }
    virtual void StartThinking() { }

protected:
    // Display hooks, called at the points where a move or a step through the record changes
    // what the board shows. The plain game shows nothing.
    virtual void RedrawSquare(Square) { }
    virtual void DrawPiece(Square, char) { }
    virtual void DrawGridLines() { }
    virtual void RedrawChangedSquares(const std::string& /*previousText*/) { }
    virtual void RepaintBoard() { }
    // Called right after the origin square was shown empty: slides the piece if the view
    // animates this move (it does not animate the move a person has just dropped).
    virtual void AnimateExecutedMove(Square /*from*/, Square /*to*/) { }
    // Called by MakeMove after the move: a person's move clears the board's "thinking stopped".
    virtual void MoveMadeByPerson() { }
    // Called by ExecuteMove once the move and all its events but OnPaint are done: the record,
    // the side to move and the end of the game stand as they will after the move.
    virtual void MoveExecuted(Square /*oldSq*/, Square /*newSq*/) { }

private:
    static constexpr char ResetText[]
        = "_rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

    MoveInfo& Entry(int moveNumber, bool whiteToMove);
    void StoreEntry(int moveNumber, bool whiteToMove);
    bool KingAttacked(bool white, Square oldSq, Square newSq) const;
    bool SlideReaches(Square oldSq, Square newSq, const int (*dirs)[2], int dirCount) const;
    bool CastlingOk(Square oldSq, Square newSq) const;
    bool PassesPieceRules(Square oldSq, Square newSq) const;
    char PromotionLetter() const;
    void MoveRookForCastling(Square oldSq, Square newSq);
    void DropCastlingRights(Square sq);
    bool BothSidesLackMatingMaterial() const;
    // A new position: the end of the game found in the previous one no longer holds.
    void PositionChanged() { FGameOver = FGameEnded = false; }

    BoardArray FBoardChars {};
    bool FWhiteToMove = true;
    CastleSet FCastlingAllowed = CastleSet::All();
    Square FEnPassant = Square::None;
    int FCurrentMove = 1;
    char FPromotionPiece = 'q';
    bool FGameOver = false;
    bool FGameEnded = false;

    // FHistory[m - 1][0] is (m, White), [1] is (m, Black).
    std::vector<std::array<MoveInfo, 2>> FHistory;
    int FLastMove = 1;
    bool FLastWhiteToMove = true;
    int FFirstMoveNumber = 1;
    int FFirstHalfMoveClock = 0;
    bool FBlackBegins = false;
    bool FMovedSinceReset = false;

    // How often each position stands in a run of one side's record entries, moves Start to
    // End - 1, so that a repetition is found without going through the whole record. It follows
    // the current move as the record is played or walked; an entry written inside the run cuts
    // the run there first.
    struct TRepetitions {
        int Start = 0;
        int End = 0;
        std::unordered_map<std::string, int> Counts;
    };
    mutable std::array<TRepetitions, 2> FRepetitions; // [0] White to move, [1] Black
    void ForgetRepetitionsFrom(int moveNumber, bool whiteToMove) const;
};

} // namespace quorvane
