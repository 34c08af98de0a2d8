// Long games for the benchmarks of taking a game: from the initial position, seeded random knight
// moves of both sides, never a capture and never a check (so the game never ends by itself),
// never into a position that has stood twice (so no repetition ends it either); the knights have
// room enough for games of any length wanted here.
#pragma once

#include "chess/Fen.h"
#include "chess/Pgn.h"
#include "chess/San.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorvane::bench {

struct Random {
    std::uint64_t State;
    std::uint64_t Next(std::uint64_t n)
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return (State >> 33) % n;
    }
};

// The key of a position for repetitions: placement, side, castling and en passant.
inline std::string Key(const FenPosition& p)
{
    return p.PositionText + (p.WhiteToMove ? 'w' : 'b') + char('0' + p.Castling.Bits())
        + char('0' + int(p.EnPassant));
}

// A game of exactly plies half-moves (fewer only if the walk gets stuck).
inline PgnGame LongGame(int plies)
{
    Random random { 20270104 };
    PgnGame game;
    game.Start = InitialPosition();
    FenPosition position = game.Start;
    std::map<std::string, int> seen { { Key(position), 1 } };
    while (int(game.Moves.size()) < plies) {
        std::vector<SanMove> moves = LegalMoves(position);
        bool moved = false;
        while (!moves.empty() && !moved) {
            const size_t pick = size_t(random.Next(moves.size()));
            const SanMove move = moves[pick];
            moves.erase(moves.begin() + std::ptrdiff_t(pick));
            const char piece = position.PositionText[size_t(int(move.From) - 1)];
            const char target = position.PositionText[size_t(int(move.To) - 1)];
            if ((piece != 'N' && piece != 'n') || target != ' ') continue;
            if (WriteSan(position, move).back() == '+') continue;
            const FenPosition after = PositionAfter(position, move);
            if (seen[Key(after)] >= 2) continue;
            ++seen[Key(after)];
            game.Moves.push_back(move);
            position = after;
            moved = true;
        }
        if (!moved) break;
    }
    return game;
}

// The game of that many half-moves as PGN text, made once.
inline const std::string& GameText(int plies)
{
    static std::map<int, std::string> texts;
    auto it = texts.find(plies);
    if (it == texts.end()) it = texts.emplace(plies, WritePgn(LongGame(plies))).first;
    return it->second;
}

} // namespace quorvane::bench
