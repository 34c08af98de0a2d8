// Helpers shared by the tests of the rules core: positions from FEN, square names, and a game
// that writes every event and display hook into a log.
#pragma once

#include "chess/ChessGame.h"
#include "chess/Fen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {

// "e2" -> Square::E2; anything else -> None.
inline Square Sq(const std::string& name) { return ParseSquare(name); }

// Starts a new game on the board in the position of a FEN; the test fails on a bad FEN.
inline void SetFen(TChessGame& game, const std::string& fen)
{
    FenPosition p;
    auto err = ParseFen(fen, p);
    ASSERT_FALSE(err) << fen << ": " << err->Message;
    ApplyFen(game, p);
}

// Plays moves given as "e2e4 e7e5 ..."; the test fails at the first refused one.
inline void Play(TChessGame& game, const std::string& moves)
{
    for (size_t i = 0; i + 4 <= moves.size(); i += 5) {
        const Square from = Sq(moves.substr(i, 2)), to = Sq(moves.substr(i + 2, 2));
        ASSERT_TRUE(game.ExecuteMove(from, to)) << "refused: " << moves.substr(i, 4);
    }
}

// A game whose events and display hooks append a line each to Log.
class LoggingGame : public TChessGame {
public:
    std::vector<std::string> Log;
    bool LogDisplay = false; // display hooks are logged only when asked for

    LoggingGame()
    {
        OnCapture = [this](TChessGame*, Square o, Square n, char c) {
            Add("Capture " + Name(o, n) + " " + std::string(1, c));
        };
        OnCastle = [this](TChessGame*, Square o, Square n) { Add("Castle " + Name(o, n)); };
        OnCheck = [this](TChessGame*, Square o, Square n) { Add("Check " + Name(o, n)); };
        OnDraw = [this](TChessGame*) { Add("Draw"); };
        OnLegalMove = [this](TChessGame*, Square o, Square n) { Add("LegalMove " + Name(o, n)); };
        OnMate = [this](TChessGame*, Square o, Square n) { Add("Mate " + Name(o, n)); };
        OnNoMatingMaterial = [this](TChessGame*) { Add("NoMatingMaterial"); };
        OnPaint = [this](TChessGame*) { Add("Paint"); };
        OnPromotion = [this](TChessGame*, Square o, Square n, char& piece) {
            Add("Promotion " + Name(o, n) + " " + std::string(1, piece));
            if (PromoteTo) piece = PromoteTo;
        };
        OnStaleMate = [this](TChessGame*, Square o, Square n) { Add("StaleMate " + Name(o, n)); };
        OnThreefoldPosition = [this](TChessGame*) { Add("Threefold"); };
    }
    char PromoteTo = 0; // a letter the promotion handler writes, if set

    int StopCalls = 0, StartCalls = 0, RepaintCalls = 0, PersonMoves = 0;
    void StopThinking() override { ++StopCalls; }
    void StartThinking() override { ++StartCalls; }

    static std::string Name(Square o, Square n) { return SquareName(o) + "-" + SquareName(n); }
    void Add(const std::string& s) { Log.push_back(s); }

protected:
    void RedrawSquare(Square s) override { Display("RedrawSquare " + SquareName(s)); }
    void DrawPiece(Square s, char c) override
    {
        Display("DrawPiece " + SquareName(s) + " " + std::string(1, c));
    }
    void DrawGridLines() override { Display("GridLines"); }
    void RedrawChangedSquares(const std::string&) override { Display("RedrawChanged"); }
    void RepaintBoard() override
    {
        ++RepaintCalls;
        Display("RepaintBoard");
    }
    void AnimateExecutedMove(Square o, Square n) override { Display("Animate " + Name(o, n)); }
    void MoveMadeByPerson() override { ++PersonMoves; }

private:
    void Display(const std::string& s)
    {
        if (LogDisplay) Add(s);
    }
};

} // namespace quorvane::test
