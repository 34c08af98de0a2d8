// The static evaluation against worked examples.
#include "EngineTestSupport.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct WorkedExample {
    const char* What;
    const char* Fen;
    int Expected;
};

void PrintTo(const WorkedExample& c, std::ostream* os) { *os << c.What; }

class Evaluation : public ::testing::TestWithParam<WorkedExample> { };

TEST_P(Evaluation, WorkedExample)
{
    LoadedEngine e(GetParam().Fen);
    EXPECT_EQ(e->EvaluatePosition(), GetParam().Expected);
}

const WorkedExample WorkedExamples[] = {
    { "start position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0 },
    { "lone passed pawn", "4k3/8/8/8/8/8/4P3/4K3 w - -", 210 },
    { "lone passed pawn, Black to move", "4k3/8/8/8/8/8/4P3/4K3 b - -", -210 },
    { "shielded king against heavy pieces", "r2qk2r/5ppp/8/8/8/8/5PPP/6K1 w - -", -1840 },
    { "doubled isolated pawns and a rook", "4k3/1p1p4/8/8/8/2P5/2P5/3RK3 w - -", 523 },
};

INSTANTIATE_TEST_SUITE_P(Engine, Evaluation, ::testing::ValuesIn(WorkedExamples));

} // namespace

TEST(Evaluation, StartPositionScoresPerSide)
{
    // 3780 a side: pawns 760, knights 560, bishops 560, rooks 1000, queen 900, king 0.
    LoadedEngine e;
    int white = 0, black = 0;
    for (int s = 0; s < 64; ++s) {
        if (e->SquareColor[s] == White) white += e->ScoreTable[White][e->SquarePiece[s]][s];
        if (e->SquareColor[s] == Black) black += e->ScoreTable[Black][e->SquarePiece[s]][s];
    }
    EXPECT_EQ(white, 3780);
    EXPECT_EQ(black, 3780);
}

namespace {

// The White king on g1 scores 10 in the middle game and -5 in the end game; the g2 pawn 100 plus
// the shield of 20 in the middle game. The material is Black's pieces.
struct MaterialCase {
    const char* BlackPieces;
    int KingOnG1;
    int PawnOnG2;
};

void PrintTo(const MaterialCase& c, std::ostream* os) { *os << '"' << c.BlackPieces << '"'; }

class KingTable : public ::testing::TestWithParam<MaterialCase> { };

TEST_P(KingTable, ChosenFromTheRootMaterial)
{
    const std::string pieces = GetParam().BlackPieces;
    const std::string rank7 = pieces.empty() ? "8" : pieces + std::to_string(8 - pieces.size());
    LoadedEngine e("4k3/" + rank7 + "/8/8/8/8/6P1/6K1 w - -");
    EXPECT_EQ(e->ScoreTable[White][King][Es("g1")], GetParam().KingOnG1);
    EXPECT_EQ(e->ScoreTable[White][Pawn][Es("g2")], GetParam().PawnOnG2);
}

const MaterialCase MaterialCases[] = {
    { "qr", -5, 100 }, // 1400: end game
    { "qrn", 10, 120 }, // 1700: middle game
    { "qrb", 10, 120 },
    { "", -5, 100 },
};

INSTANTIATE_TEST_SUITE_P(Engine, KingTable, ::testing::ValuesIn(MaterialCases));

} // namespace

TEST(Evaluation, PawnShieldByTheKingsFile)
{
    // A king on the d- or e-file gives no shield; on the a- to c-files the queen side one.
    LoadedEngine d("4k3/qrn5/8/8/8/8/PP4P1/3K4 w - -");
    EXPECT_EQ(d->ScoreTable[White][Pawn][Es("g2")], 100);
    EXPECT_EQ(d->ScoreTable[White][Pawn][Es("a2")], 100);
    LoadedEngine b("4k3/qrn5/8/8/8/8/PP4P1/1K6 w - -");
    EXPECT_EQ(b->ScoreTable[White][Pawn][Es("a2")], 120);
    EXPECT_EQ(b->ScoreTable[White][Pawn][Es("g2")], 100);
    // Black reads the tables mirrored: its shield stands on rank 7.
    LoadedEngine m("6k1/6p1/8/8/8/8/8/QRN1K3 w - -");
    EXPECT_EQ(m->ScoreTable[Black][Pawn][Es("g7")], 120);
    EXPECT_EQ(m->ScoreTable[Black][King][Es("g8")], 10);
}
