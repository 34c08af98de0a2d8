// A reproducible PGN collection for the benchmarks and the tests that open large files: seeded
// random games from the initial position, 40 to 60 moves each (fewer when the rules end one
// sooner), with the seven roster tags filled in; 10,000 games make about 7 MB. Playing random
// moves through the rules is slow, so a collection draws its moves from a pool of 64 such games,
// each game with tags of its own.
#pragma once

#include "chess/ChessGame.h"
#include "chess/Pgn.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::tools {

struct TSeededRandom {
    std::uint64_t State;
    std::uint64_t Next(std::uint64_t n)
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return (State >> 33) % n;
    }
};

// Game number (from 1) of a collection: its tags, and its moves when withMoves is set.
inline PgnGame CollectionGame(int number, TSeededRandom& random, bool withMoves)
{
    static const char* const Names[] = { "Ada", "Boris", "Clara", "Dmitri", "Elena", "Farid",
        "Greta", "Hugo", "Irina", "Jonas", "Kira", "Luis", "Mira", "Nils", "Olga", "Pavel" };
    static const char* const Results[] = { "1-0", "0-1", "1/2-1/2", "*" };
    PgnGame pgn;
    pgn.Start = InitialPosition();
    const auto name = [&random] {
        return std::string(Names[random.Next(std::size(Names))]) + " "
            + std::to_string(1 + random.Next(999));
    };
    const int month = 1 + number % 12, day = 1 + number % 28;
    pgn.Tags = { { "Event", "Open " + std::to_string(1 + number / 100) }, { "Site", "Quorvane" },
        { "Date",
            "2026." + std::string(month < 10 ? "0" : "") + std::to_string(month) + "."
                + std::string(day < 10 ? "0" : "") + std::to_string(day) },
        { "Round", std::to_string(1 + number % 100) }, { "White", name() }, { "Black", name() } };

    pgn.Result = Results[random.Next(std::size(Results))];
    if (!withMoves) return pgn;
    TChessGame board;
    ApplyFen(board, pgn.Start);
    bool ended = false;
    board.OnMate = [&ended](TChessGame*, Square, Square) { ended = true; };
    board.OnDraw = [&ended](TChessGame*) { ended = true; };
    FenPosition position = pgn.Start;
    const int plies = 80 + int(random.Next(41));
    while (!ended && int(pgn.Moves.size()) < plies) {
        const std::vector<SanMove> moves = LegalMoves(position);
        if (moves.empty()) break;
        const SanMove move = moves[size_t(random.Next(moves.size()))];
        board.SetPromotionPiece(move.Promotion ? move.Promotion : 'q');
        if (!board.ExecuteMove(move.From, move.To)) break;
        pgn.Moves.push_back(move);
        position = PositionAfter(position, move);
    }
    return pgn;
}

// The whole collection as PGN text, games separated by a blank line. With moves given, it gets
// each game's moves in their order.
inline std::string MakePgnCollection(
    int games, std::uint64_t seed, std::vector<std::vector<SanMove>>* moves = nullptr)
{
    constexpr int PoolSize = 64;
    TSeededRandom random { seed };
    std::string text;
    // The pool's moves as written, each ending with "*" and its line end.
    std::vector<std::string> pool;
    std::vector<std::vector<SanMove>> poolMoves;
    for (int i = 1; i <= games; ++i) {
        PgnGame game = CollectionGame(i, random, int(pool.size()) < PoolSize);
        const std::string result = game.Result;
        game.Result = "*";
        size_t from = pool.size();
        if (int(pool.size()) < PoolSize) {
            const std::string whole = WritePgn(game);
            pool.push_back(whole.substr(whole.find("\n\n") + 2));
            poolMoves.push_back(game.Moves);
            game.Moves.clear();
        } else {
            from = size_t(random.Next(pool.size()));
        }
        if (moves) moves->push_back(poolMoves[from]);
        std::string movetext = pool[from];
        game.Result = result;
        const std::string tags = WritePgn(game);
        movetext.replace(movetext.size() - 2, 1, result);
        text += tags.substr(0, tags.find("\n\n") + 2) + movetext + "\n";
    }
    return text;
}

} // namespace quorvane::tools
