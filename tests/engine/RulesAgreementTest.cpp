// The engine's legal moves (generator plus DoMove) against the rules core's, on positions from
// seeded random games.
#include "EngineTestSupport.h"

#include <cstdint>
#include <set>

using namespace quorvane;
using namespace quorvane::test;

TEST(RulesAgreement, EngineAndRulesCoreAllowTheSameMoves)
{
    int positions = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        TChessGame game;
        TChessEngine engine;
        engine.SetPositionFields(game.PositionFields());
        std::uint64_t state = seed;
        for (int ply = 0; ply < 400; ++ply) {
            std::set<std::pair<int, int>> rules;
            for (int from = 1; from <= 64; ++from)
                for (int to = 1; to <= 64; ++to)
                    if (game.IsLegalMove(ToSquare(from), ToSquare(to))) rules.emplace(from, to);
            if (game.IsThreefold()) break;

            engine.LoadPosition();
            engine.GenerateAllMoves();
            std::set<std::pair<int, int>> generated;
            for (int i = engine.PlyFirstMove[0]; i < engine.PlyEndMove[0]; ++i) {
                const std::uint32_t m = engine.MoveStack[i].Code();
                if (!engine.DoMove(m)) continue;
                engine.UndoMove();
                generated.emplace(MoveFrom(m) + 1, MoveTo(m) + 1);
            }
            ASSERT_EQ(rules, generated) << ToFen(game);
            ++positions;
            if (rules.empty()) break;

            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            auto it = rules.begin();
            std::advance(it, (state >> 33) % rules.size());
            game.SetPromotionPiece("qrbn"[(state >> 20) % 4]);
            ASSERT_TRUE(game.ExecuteMove(ToSquare(it->first), ToSquare(it->second)));
        }
    }
    EXPECT_GT(positions, 2000);
}
