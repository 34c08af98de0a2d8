// An engine loaded from a FEN through a rules-core game, as the board hands it over.
#pragma once

#include "engine/ChessEngine.h"
#include "support/TestBoards.h"

#include <memory>

namespace quorvane::test {

struct LoadedEngine {
    TChessGame Game;
    std::unique_ptr<TChessEngine> Engine = std::make_unique<TChessEngine>();
    std::int32_t Depth = 1;

    explicit LoadedEngine(
        const std::string& fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -")
    {
        Engine->SetPositionFields(Game.PositionFields());
        Engine->SetSearchDepthField(&Depth);
        Load(fen);
    }
    void Load(const std::string& fen)
    {
        SetFen(Game, fen);
        Engine->LoadPosition();
        Engine->BuildScoreTables();
    }
    TChessEngine* operator->() { return Engine.get(); }
    TChessEngine& operator*() { return *Engine; }
};

// Engine square from a name: "a8" -> 0, "h1" -> 63.
inline int Es(const std::string& name) { return EngineSquare(Sq(name)); }

// "e2e4" for an engine move code, without the promotion piece.
inline std::string MoveName(std::uint32_t code)
{
    std::string s = SquareName(RulesSquare(MoveFrom(code))) + SquareName(RulesSquare(MoveTo(code)));
    for (char& c : s)
        c = ToLowerAscii(c);
    return s;
}

} // namespace quorvane::test
