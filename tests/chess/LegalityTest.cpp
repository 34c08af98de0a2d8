// Move legality: the refusals, pawn steps, en passant, castling, sliders and missing kings.
#include "support/TestBoards.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// One row of the rule table: a position, a single move tried in it and the verdict expected.
// Decides sets up Fen, splits Move into its two squares and compares the answer of IsLegalMove
// with Legal.
struct LegalCase {
    const char* What;
    // Either a FEN without move counters or the word "startpos", which leaves a new game as
    // constructed.
    const char* Fen;
    // Origin and destination as four characters, read by position: "e2e4" gives "e2" and "e4".
    const char* Move;
    bool Legal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LegalCase. Failures then show the row's What text rather than its raw bytes.
void PrintTo(const LegalCase& c, std::ostream* os) { *os << c.What; }

// Many rows differ from a neighbour in one detail, so a failure points at one rule. In "en passant
// exposing the king on the fifth rank", e5d6 takes both e5 and d5 off the rank, opening the line
// from the rook on h5 to the king on a5. With the king on e4, the pawn on d5 gives check: e5d6
// removes it and is legal, e5e6 leaves it and is not. Castling long with b1 attacked is allowed
// because the king only crosses d1 and lands on c1.
const LegalCase LegalCases[] = {
    // The basic refusals.
    { "own piece moves", "startpos", "e2e4", true },
    { "black piece with White to move", "startpos", "e7e5", false },
    { "empty origin", "startpos", "e4e5", false },
    { "same square twice", "startpos", "e2e2", false },
    { "onto own piece", "startpos", "d1d2", false },
    // Pawns.
    { "double step with e3 occupied", "4k3/8/8/8/8/4n3/4P3/4K3 w - -", "e2e4", false },
    { "double step with e4 occupied", "4k3/8/8/8/4n3/8/4P3/4K3 w - -", "e2e4", false },
    { "double step off the second rank", "4k3/8/8/8/8/4P3/8/4K3 w - -", "e3e5", false },
    { "single step onto a piece", "4k3/8/8/8/8/4n3/4P3/4K3 w - -", "e2e3", false },
    { "diagonal onto an empty square", "4k3/8/8/8/8/8/4P3/4K3 w - -", "e2d3", false },
    { "diagonal capture", "4k3/8/8/8/8/3n4/4P3/4K3 w - -", "e2d3", true },
    { "backwards", "4k3/8/8/8/8/4P3/8/4K3 w - -", "e3e2", false },
    { "black double step", "4k3/4p3/8/8/8/8/8/4K3 b - -", "e7e5", true },
    { "black single step", "4k3/4p3/8/8/8/8/8/4K3 b - -", "e7e6", true },
    { "black pawn backwards", "4k3/8/4p3/8/8/8/8/4K3 b - -", "e6e7", false },
    // En passant.
    { "en passant with d6 set", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", true },
    { "en passant without the square", "4k3/8/8/3pP3/8/8/8/4K3 w - -", "e5d6", false },
    { "en passant square elsewhere", "4k3/8/8/3pP3/8/8/8/4K3 w - f6", "e5d6", false },
    { "black en passant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3", "e4d3", true },
    { "en passant exposing the king on the fifth rank", "8/8/8/K2pP2r/8/8/8/7k w - d6", "e5d6",
        false },
    { "en passant that takes the checker", "8/8/8/3pP3/4K3/8/8/7k w - d6", "e5d6", true },
    { "other moves still in check", "8/8/8/3pP3/4K3/8/8/7k w - d6", "e5e6", false },
    // Castling.
    { "white king side", "4k3/8/8/8/8/8/8/R3K2R w KQ -", "e1g1", true },
    { "white queen side", "4k3/8/8/8/8/8/8/R3K2R w KQ -", "e1c1", true },
    { "black king side", "r3k2r/8/8/8/8/8/8/4K3 b kq -", "e8g8", true },
    { "black queen side", "r3k2r/8/8/8/8/8/8/4K3 b kq -", "e8c8", true },
    { "king in check", "4k3/8/8/8/8/8/4r3/R3K2R w KQ -", "e1g1", false },
    { "f1 attacked", "4k3/8/8/8/8/8/5r2/R3K2R w KQ -", "e1g1", false },
    { "g1 attacked", "4k3/8/8/8/8/8/6r1/R3K2R w KQ -", "e1g1", false },
    { "d1 attacked", "4k3/8/8/8/8/8/3r4/R3K2R w KQ -", "e1c1", false },
    { "b1 attacked is allowed", "4k3/8/8/8/8/8/1r6/R3K2R w KQ -", "e1c1", true },
    { "rook missing", "4k3/8/8/8/8/8/8/R3K3 w KQ -", "e1g1", false },
    { "black rook in the corner", "4k3/8/8/8/8/8/8/R3K2b w KQ -", "e1g1", false },
    { "f1 occupied", "4k3/8/8/8/8/8/8/R3KB1R w KQ -", "e1g1", false },
    { "b1 occupied", "4k3/8/8/8/8/8/8/RN2K2R w KQ -", "e1c1", false },
    { "right missing", "4k3/8/8/8/8/8/8/R3K2R w Q -", "e1g1", false },
    { "queen side right missing", "4k3/8/8/8/8/8/8/R3K2R w K -", "e1c1", false },
    { "black through an attacked f8", "r3k2r/8/8/8/8/8/8/4KR2 b kq -", "e8g8", false },
    { "king two squares elsewhere", "4k3/8/8/8/8/8/8/R2K3R w KQ -", "d1f1", false },
    // Sliders and leapers.
    { "bishop blocked by own piece", "4k3/8/8/8/8/8/3P4/2B1K3 w - -", "c1e3", false },
    { "bishop captures the blocker", "4k3/8/8/8/8/8/3n4/2B1K3 w - -", "c1d2", true },
    { "bishop cannot pass an enemy", "4k3/8/8/8/8/8/3n4/2B1K3 w - -", "c1e3", false },
    { "rook along the file", "4k3/8/8/8/8/8/8/R3K3 w - -", "a1a8", true },
    { "rook blocked", "4k3/8/8/8/P7/8/8/R3K3 w - -", "a1a8", false },
    { "rook diagonally", "4k3/8/8/8/8/8/8/R3K3 w - -", "a1b2", false },
    { "queen diagonally", "4k3/8/8/8/8/8/8/Q3K3 w - -", "a1h8", true },
    { "queen like a knight", "4k3/8/8/8/8/8/8/Q3K3 w - -", "a1b3", false },
    { "knight jumps over", "startpos", "g1f3", true },
    { "knight straight", "startpos", "g1g3", false },
    { "pinned knight", "4k3/4r3/8/8/8/8/4N3/4K3 w - -", "e2c3", false },
    { "king next to king", "8/8/8/3k4/8/3K4/8/8 w - -", "d3d4", false },
    { "king step", "8/8/8/3k4/8/3K4/8/8 w - -", "d3c3", true },
    // Missing kings.
    { "no black king: every black move refused", "8/8/8/8/8/8/r7/4K3 b - -", "a2a3", false },
    { "no white king: every white move refused", "4k3/8/8/8/8/8/R7/8 w - -", "a2a3", false },
};

class LegalityTable : public ::testing::TestWithParam<LegalCase> { };

TEST_P(LegalityTable, Decides)
{
    const LegalCase& c = GetParam();
    TChessGame g;
    // The conversion to std::string makes this compare text; two const char pointers would compare
    // addresses.
    if (std::string(c.Fen) != "startpos") SetFen(g, c.Fen);
    const std::string m = c.Move;
    // The move is only asked about, never played, and each row has its own game, so rows cannot
    // affect one another.
    EXPECT_EQ(g.IsLegalMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2))), c.Legal) << c.What;
}

// Instances are numbered by their place in the table, so a row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Rules, LegalityTable, ::testing::ValuesIn(LegalCases));

} // namespace

// Each call pairs one bad square with e2 or e4, and e2e4 is legal here, so the refusal can only
// come from the bad square.
TEST(Legality, SquaresOutsideTheBoardAreRefused)
{
    TChessGame g;
    EXPECT_FALSE(g.IsLegalMove(Square::None, Square::E4));
    EXPECT_FALSE(g.IsLegalMove(Square::E2, Square::None));
    EXPECT_FALSE(g.IsLegalMove(static_cast<Square>(65), Square::E4));
    EXPECT_FALSE(g.IsLegalMove(Square::E2, static_cast<Square>(255)));
}

TEST(Legality, KingAttackTestsOnTheCurrentPosition)
{
    TChessGame g;
    SetFen(g, "4k3/8/8/8/8/8/8/4K2r w - -");
    // The two squares are a move to try before the test; the same square twice asks about the
    // position as it stands.
    EXPECT_TRUE(g.WhiteKingAttacked(Square::E1, Square::E1));
    EXPECT_FALSE(g.BlackKingAttacked(Square::E1, Square::E1));
    EXPECT_FALSE(g.WhiteKingAttacked(Square::E1, Square::E2)); // the king steps out
    // Attack by pawns is one rank above the white king, one rank below the black king.
    SetFen(g, "8/8/8/3k4/2P5/8/8/4K3 w - -");
    // The pawn on c4 attacks b5 and d5, where the king stands.
    EXPECT_TRUE(g.BlackKingAttacked(Square::E1, Square::E1));
    SetFen(g, "8/8/8/2P5/3k4/8/8/4K3 w - -");
    // The pawn on c5 attacks b6 and d6, not d4. A test with the pawn direction reversed would
    // report an attack here.
    EXPECT_FALSE(g.BlackKingAttacked(Square::E1, Square::E1));
    // A king with no king on the board is attacked.
    SetFen(g, "8/8/8/8/8/8/8/4K3 w - -");
    // This agrees with the table rows in which a side without a king has its moves refused.
    EXPECT_TRUE(g.BlackKingAttacked(Square::E1, Square::E1));
}

TEST(Legality, HasLegalMove)
{
    TChessGame g;
    EXPECT_TRUE(g.HasLegalMove());
    // The answer is false for stalemate and mate alike, so telling them apart takes a separate
    // test for check.
    SetFen(g, "7k/5Q2/6K1/8/8/8/8/8 b - -"); // stalemate
    EXPECT_FALSE(g.HasLegalMove());
    SetFen(g, "7k/6Q1/6K1/8/8/8/8/8 b - -"); // mate
    EXPECT_FALSE(g.HasLegalMove());
    // The white king covers g7 and h7, leaving g8 as the one legal move.
    SetFen(g, "7k/8/6K1/8/8/8/8/8 b - -");
    EXPECT_TRUE(g.HasLegalMove());
}

TEST(Legality, AfterAThreefoldRepetitionEveryMoveIsRefused)
{
    TChessGame g;
    // The knights return home after every four half-moves, so the starting position stands for the
    // third time after eight, counting its first appearance before any move.
    Play(g, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    EXPECT_TRUE(g.IsThreefold());
    // The knight's own movement is still fine, which pins the refusal below on the repetition.
    EXPECT_TRUE(g.KnightMoveOk(Square::G1, Square::F3));
    EXPECT_FALSE(g.IsLegalMove(Square::G1, Square::F3));
    EXPECT_FALSE(g.IsLegalMove(Square::E2, Square::E4));
    EXPECT_TRUE(g.HasLegalMove()); // the repetition plays no part there
}
