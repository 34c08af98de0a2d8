// The engine's legal moves (generator plus DoMove) against the rules core's: on positions from
// seeded random games, and on generated odd positions a set-up or edited game can hold.
#include "EngineTestSupport.h"
#include "support/SeededRandom.h"

#include <cstdint>
#include <set>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Moves as "e2e4", so that a difference reads plainly.
using MoveSet = std::set<std::string>;

std::string Name(Square from, Square to)
{
    std::string s = SquareName(from) + SquareName(to);
    for (char& c : s)
        c = ToLowerAscii(c);
    return s;
}

MoveSet RulesMoves(const TChessGame& game)
{
    MoveSet moves;
    for (int from = 1; from <= SquareCount; ++from)
        for (int to = 1; to <= SquareCount; ++to)
            if (game.IsLegalMove(ToSquare(from), ToSquare(to)))
                moves.insert(Name(ToSquare(from), ToSquare(to)));
    return moves;
}

// The engine's root moves as the board's squares; the four promotions of a pawn move are one.
MoveSet EngineMoves(TChessEngine& engine)
{
    MoveSet moves;
    for (const std::uint32_t m : engine.RootMoves())
        moves.insert(MoveName(m));
    return moves;
}

class RandomGames : public ::testing::TestWithParam<std::uint64_t> { };

TEST_P(RandomGames, EngineAndRulesCoreAllowTheSameMoves)
{
    TChessGame game;
    TChessEngine engine;
    engine.SetPositionFields(game.PositionFields());
    SeededRandom random { GetParam() };
    int positions = 0;
    for (int ply = 0; ply < 400; ++ply) {
        const MoveSet rules = RulesMoves(game);
        if (game.IsThreefold()) break;
        engine.LoadPosition();
        ASSERT_EQ(rules, EngineMoves(engine)) << ToFen(game);
        ++positions;
        if (rules.empty()) break;

        auto it = rules.begin();
        std::advance(it, random.Next(rules.size()));
        game.SetPromotionPiece("qrbn"[random.Next(4)]);
        const Square from = Sq(it->substr(0, 2)), to = Sq(it->substr(2, 2));
        ASSERT_TRUE(game.ExecuteMove(from, to));
    }
    EXPECT_GT(positions, 20);
}

INSTANTIATE_TEST_SUITE_P(Engine, RandomGames, ::testing::Range<std::uint64_t>(1, 13));

// A position that a set-up or an edited saved game can hold: pieces anywhere (now and then a
// pawn on either back rank too), sometimes a king missing or one too many, castling rights with
// or without king and rook at home, and an en passant field that may or may not fit the
// position.
std::string OddFen(SeededRandom& random)
{
    std::string board(64, ' ');
    auto place = [&](char piece, int square) {
        if (square < 0) {
            do
                square = int(random.Next(64));
            while (board[size_t(square)] != ' ');
        }
        board[size_t(square)] = piece;
    };
    // Kings: mostly one a side, at home for castling now and then.
    for (const char king : { 'K', 'k' }) {
        const std::uint64_t roll = random.Next(10);
        const int count = roll == 0 ? 0 : roll == 1 ? 2 : 1;
        const int home = king == 'K' ? EngineSquare(Square::E1) : EngineSquare(Square::E8);
        for (int i = 0; i < count; ++i)
            place(king, i == 0 && random.Next(2) && board[size_t(home)] == ' ' ? home : -1);
    }
    for (const Square corner : { Square::A1, Square::H1, Square::A8, Square::H8 }) {
        if (random.Next(3) == 0 && board[size_t(EngineSquare(corner))] == ' ')
            place(SquareRank(corner) == 1 ? 'R' : 'r', EngineSquare(corner));
    }
    const char* const pieces = "PPPPPPNBRQpppppnbrqPp";
    for (int n = int(random.Next(14)); n > 0; --n) {
        const char piece = pieces[random.Next(21)];
        int square = -1;
        // Pawns between the back ranks, but in one position of ten.
        if (ToLowerAscii(piece) == 'p' && random.Next(10) != 0) {
            do
                square = 8 + int(random.Next(48));
            while (board[size_t(square)] != ' ');
        }
        place(piece, square);
    }

    const bool white = random.Next(2);
    std::string castling;
    for (const char c : { 'K', 'Q', 'k', 'q' })
        if (random.Next(2)) castling += c;

    std::string ep = "-";
    const std::uint64_t epRoll = random.Next(4);
    if (epRoll == 1) {
        // Any square of rank 3 or 6.
        const int file = int(random.Next(8)) + 1;
        ep = SquareText(MakeSquare(file, random.Next(2) ? 3 : 6));
    } else if (epRoll >= 2) {
        // One a double step can have made: the opponent's pawn in front, the square empty.
        const int file = int(random.Next(8));
        const int target = EngineSquare(MakeSquare(file + 1, white ? 6 : 3));
        if (board[size_t(target)] == ' ' && epRoll == 3)
            board[size_t(target + (white ? 8 : -8))] = white ? 'p' : 'P';
        ep = SquareText(RulesSquare(target));
    }

    const std::string fen = FenPlacement(board);
    return fen + (white ? " w " : " b ") + (castling.empty() ? "-" : castling) + " " + ep;
}

class OddPositions : public ::testing::TestWithParam<std::uint64_t> { };

// On every position the board accepts, the engine's root moves are the board's legal moves, or
// the engine finds no move at all (without exactly one king a side).
TEST_P(OddPositions, EngineMovesAreTheRulesMovesOrNone)
{
    SeededRandom random { GetParam() };
    int compared = 0, withMoves = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string fen = OddFen(random);
        TChessGame game; // a fresh record each time
        SetFen(game, fen);
        TChessEngine engine;
        engine.SetPositionFields(game.PositionFields());
        engine.LoadPosition();

        const MoveSet engineMoves = EngineMoves(engine);
        EXPECT_EQ(engine.RootHasLegalMove(), !engineMoves.empty()) << fen;
        if (!engine.PositionPlayable()) {
            EXPECT_TRUE(engineMoves.empty()) << fen;
            continue;
        }
        const MoveSet rules = RulesMoves(game);
        ASSERT_EQ(rules, engineMoves) << fen;
        ++compared;
        withMoves += !rules.empty();
    }
    EXPECT_GT(compared, 200);
    EXPECT_GT(withMoves, 150);
}

INSTANTIATE_TEST_SUITE_P(Engine, OddPositions, ::testing::Range<std::uint64_t>(1, 9));

} // namespace
