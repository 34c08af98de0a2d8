// The engine board: loading, generation order and scores, making and taking back moves, perft.
#include "EngineTestSupport.h"

#include <set>
#include <sstream>
#include <tuple>

using namespace quorvane;
using namespace quorvane::test;

namespace {

std::vector<EngineMove> Generated(TChessEngine& e, bool capturesOnly = false)
{
    capturesOnly ? e.GenerateCaptures() : e.GenerateAllMoves();
    return { e.MoveStack + e.PlyFirstMove[e.Ply], e.MoveStack + e.PlyEndMove[e.Ply] };
}

std::string Text(const EngineMove& m) { return MoveName(m.Code()); }

} // namespace

TEST(EngineTables, MailboxAndMasks)
{
    TChessEngine e;
    EXPECT_EQ(e.Mailbox120[21], 0);
    EXPECT_EQ(e.Mailbox120[28], 7);
    EXPECT_EQ(e.Mailbox120[98], 63);
    EXPECT_EQ(e.Mailbox120[20], -1);
    EXPECT_EQ(e.Mailbox120[0], -1);
    EXPECT_EQ(e.Mailbox120[119], -1);
    for (int s = 0; s < 64; ++s)
        EXPECT_EQ(e.Mailbox120[e.Mailbox64[s]], s);
    EXPECT_EQ(e.CastleMask[0], 7);
    EXPECT_EQ(e.CastleMask[4], 3);
    EXPECT_EQ(e.CastleMask[60], 12);
    EXPECT_EQ(e.CastleMask[63], 14);
    EXPECT_EQ(e.CastleMask[27], 15);
    // The generator takes each slider's rays downward (towards a8) first, then upward.
    for (int p : { Bishop, Rook, Queen }) {
        const int n = e.DirectionCount[p];
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(e.RayUp[e.SliderRay[p][i]], i >= n / 2) << "piece " << p << " ray " << i;
    }
}

TEST(EngineBoard, LoadsTheStartPosition)
{
    LoadedEngine e;
    EXPECT_EQ(e->CastleRights, 15);
    EXPECT_EQ(e->EpSquare, -1);
    EXPECT_EQ(e->SquareColor[60], White);
    EXPECT_EQ(e->SquarePiece[60], King);
    EXPECT_EQ(e->SquareColor[3], Black);
    EXPECT_EQ(e->SquarePiece[3], Queen);
    EXPECT_EQ(e->SquarePiece[30], NoPiece);
    EXPECT_EQ(e->SquareColor[30], NoColor);
    EXPECT_EQ(e->SideToMove, White);
    EXPECT_EQ(e->Opponent, Black);
    EXPECT_EQ(e->Ply, 0);
    EXPECT_EQ(e->HalfMoveClock, 0);
}

namespace {

// A position, its castling field and an en passant square then written straight into the
// board's fields (as a host may, past the FEN reader's own checks), and what the engine keeps of
// the rights and the en passant square.
struct LoadCase {
    const char* Fen;
    const char* BoardEnPassant; // "" to leave the FEN's
    int Rights, Ep;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.Fen << " " << c.BoardEnPassant; }

class EngineLoad : public ::testing::TestWithParam<LoadCase> { };

TEST_P(EngineLoad, RightsWithoutKingOrRookAndImpossibleEnPassantAreDropped)
{
    LoadedEngine e(GetParam().Fen);
    std::istringstream fields(GetParam().Fen);
    std::string placement, side, castling;
    fields >> placement >> side >> castling;
    CastleSet rights;
    for (const CastlingRoute& route : CastlingRoutes)
        if (castling.find("KQkq"[route.Right]) != std::string::npos) rights.Include(route.Right);
    e.Game.SetCastlingAllowed(rights);
    if (*GetParam().BoardEnPassant) {
        e.Game.SetEnPassant(Sq(GetParam().BoardEnPassant));
        ASSERT_EQ(e.Game.EnPassant(), Sq(GetParam().BoardEnPassant));
    }
    e->LoadPosition();
    EXPECT_EQ(e->CastleRights, GetParam().Rights);
    EXPECT_EQ(e->EpSquare, GetParam().Ep);
    // No castling move is generated for a dropped right, no en passant capture for a dropped
    // square.
    e->GenerateAllMoves();
    for (int i = e->PlyFirstMove[0]; i < e->PlyEndMove[0]; ++i) {
        const EngineMove& m = e->MoveStack[i];
        if (m.Flags & MoveCastle) {
            EXPECT_TRUE(e->CastleRights & CastlingTo(m.To)->Right);
        }
        if (m.Flags & MoveEnPassant) {
            EXPECT_EQ(m.To, e->EpSquare);
        }
    }
}

const LoadCase LoadCases[] = {
    { "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "", AllCastlingBits, -1 },
    { "r3k3/8/8/8/8/8/8/4K2R w KQkq -", "", WhiteKingSideBit | BlackQueenSideBit, -1 },
    { "r3k2r/8/8/8/8/8/8/R2K3R w KQkq -", "", BlackKingSideBit | BlackQueenSideBit, -1 },
    { "r3k2r/8/8/8/8/8/8/R3K2R w - -", "", 0, -1 },
    { "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "", 0, Es("d6") },
    { "4k3/8/8/8/3Pp3/8/8/4K3 b - d3", "", 0, Es("d3") },
    // Squares no double step can have made, written into the board directly.
    { "4k3/8/8/3pP3/8/8/8/4K3 w - -", "d3", 0, -1 }, // White cannot take on rank 3
    { "4k3/8/3P4/2P5/8/8/8/4K3 w - -", "d6", 0, -1 }, // occupied by White's own pawn
    { "4k3/8/3n4/2Pp4/8/8/8/4K3 w - -", "d6", 0, -1 }, // occupied by a knight
    { "4k3/8/8/2P5/8/8/8/4K3 w - -", "d6", 0, -1 }, // no black pawn in front
    { "4k3/8/8/2PN4/8/8/8/4K3 w - -", "d6", 0, -1 }, // a white piece in front
    { "4k3/8/8/8/3pP3/8/8/4K3 b - -", "e3", 0, Es("e3") },
    { "4k3/3n4/8/3pP3/8/8/8/4K3 w - -", "d6", 0, -1 }, // the pawn's first square taken
    { "4k3/8/8/8/3Pp3/8/3N4/4K3 b - -", "d3", 0, -1 }, // the same for a white pawn
    { "4kb2/8/8/3pP3/8/K7/8/8 w - -", "d6", 0, -1 }, // a check the step cannot have given
    { "4k3/8/4K3/3pP3/8/8/8/8 w - -", "d6", 0, -1 }, // the pawn checked before its step
    { "8/5bk1/8/2Pp4/8/1K6/8/8 w - -", "d6", 0, -1 }, // the bishop checked before the step
    { "8/8/8/3pP3/4K3/8/8/7k w - -", "d6", 0, Es("d6") }, // the step gives check itself
    { "4K3/8/8/3pP3/b7/8/8/7k w - -", "d6", 0, Es("d6") }, // the step opens a diagonal
    { "8/r6K/8/3pP3/8/8/8/k7 w - -", "d6", 0, Es("d6") }, // the step opens a rank
    { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "a3", AllCastlingBits, -1 },
};

INSTANTIATE_TEST_SUITE_P(Engine, EngineLoad, ::testing::ValuesIn(LoadCases));

// The moves of the pawn on a square, as the engine's root moves give them.
std::set<std::string> PawnMoves(LoadedEngine& e, const std::string& square)
{
    std::set<std::string> moves;
    for (const std::uint32_t m : e->RootMoves())
        if (MoveFrom(m) == Es(square)) moves.insert(MoveName(m));
    return moves;
}

} // namespace

TEST(EngineGeneration, DoubleStepsOnlyFromThePawnsSecondRank)
{
    // A pawn on its own first rank is no game's position: the engine has no move there at all.
    for (const char* fen : { "4k3/8/8/8/8/8/8/4K2P w - -", "p3k3/8/8/8/8/8/8/4K3 b - -",
             "4k2P/8/8/8/8/8/8/4K3 w - -", "4k3/8/8/8/8/8/8/p3K3 b - -" }) {
        LoadedEngine e(fen);
        EXPECT_FALSE(e->PositionPlayable()) << fen;
        EXPECT_TRUE(e->RootMoves().empty()) << fen;
    }
    LoadedEngine second("4k3/p7/8/8/8/8/7P/4K3 w - -");
    EXPECT_EQ(PawnMoves(second, "h2"), (std::set<std::string> { "h2h3", "h2h4" }));
    second.Game.SetWhiteToMove(false);
    second->LoadPosition();
    EXPECT_EQ(PawnMoves(second, "a7"), (std::set<std::string> { "a7a6", "a7a5" }));
}

namespace {

struct KingCase {
    const char* Fen;
    bool Playable;
};

void PrintTo(const KingCase& c, std::ostream* os) { *os << c.Fen; }

class EngineKings : public ::testing::TestWithParam<KingCase> { };

TEST_P(EngineKings, NoMoveWithoutExactlyOneKingASide)
{
    LoadedEngine e(GetParam().Fen);
    EXPECT_EQ(e->PositionPlayable(), GetParam().Playable);
    EXPECT_EQ(e->RootHasLegalMove(), GetParam().Playable);
    EXPECT_EQ(e->RootMoves().empty(), !GetParam().Playable);
    const std::uint32_t left = EngineMove { 1, 2, 0, QuietMove, 0 }.Code();
    e->BestLine[0][0] = left;
    e.Depth = 3;
    e->CalculateMove();
    EXPECT_EQ(e->BestLine[0][0] == left, !GetParam().Playable);
}

const KingCase KingCases[] = {
    { "4k3/8/8/8/8/8/8/4K2R w - -", true },
    { "4k3/8/8/8/8/8/8/7R w - -", false }, // the side to move has no king
    { "8/8/8/8/8/8/8/4K2R w - -", false }, // the other side has none
    { "4k3/8/8/8/8/8/8/K3K2R w - -", false },
    { "k3k3/8/8/8/8/8/8/4K2R w - -", false },
    { "kkkkkkkk/8/8/8/8/8/8/KKKKKKKK w - -", false },
};

INSTANTIATE_TEST_SUITE_P(Engine, EngineKings, ::testing::ValuesIn(KingCases));

} // namespace

TEST(EngineGeneration, StartPositionOrder)
{
    // The 20 moves in generation order; castling follows from the rights alone and is
    // refused by DoMove.
    LoadedEngine e;
    std::vector<std::string> moves, legal;
    for (const EngineMove& m : Generated(*e)) {
        moves.push_back(Text(m));
        EXPECT_EQ(m.Score, 0);
        if (e->DoMove(m.Code())) {
            legal.push_back(Text(m));
            e->UndoMove();
        }
    }
    const std::vector<std::string> expected
        = { "a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3", "d2d4", "e2e3", "e2e4", "f2f3",
              "f2f4", "g2g3", "g2g4", "h2h3", "h2h4", "b1a3", "b1c3", "g1f3", "g1h3" };
    EXPECT_EQ(legal, expected);
    std::vector<std::string> pseudo = expected;
    pseudo.insert(pseudo.end(), { "e1g1", "e1c1" });
    EXPECT_EQ(moves, pseudo);
    EXPECT_EQ(e->PlyFirstMove[1], 22);
    EXPECT_TRUE(Generated(*e, true).empty());
}

TEST(EngineGeneration, PromotionsAndTheirScores)
{
    LoadedEngine e("r3k3/1P6/8/8/8/8/8/4K3 w - -");
    std::vector<std::tuple<std::string, int, int, int>> pawnMoves;
    for (const EngineMove& m : Generated(*e))
        if (m.From == Es("b7")) pawnMoves.emplace_back(Text(m), m.Promote, m.Flags, m.Score);
    const std::vector<std::tuple<std::string, int, int, int>> expected = {
        { "b7a8", Knight, PromotionCapture, 1000010 },
        { "b7a8", Bishop, PromotionCapture, 1000020 },
        { "b7a8", Rook, PromotionCapture, 1000030 },
        { "b7a8", Queen, PromotionCapture, 1000040 },
        { "b7b8", Knight, PromotionPush, 1000010 },
        { "b7b8", Bishop, PromotionPush, 1000020 },
        { "b7b8", Rook, PromotionPush, 1000030 },
        { "b7b8", Queen, PromotionPush, 1000040 },
    };
    EXPECT_EQ(pawnMoves, expected);
    // The capture search keeps all eight.
    int captures = 0;
    for (const EngineMove& m : Generated(*e, true))
        captures += m.From == Es("b7");
    EXPECT_EQ(captures, 8);
}

TEST(EngineGeneration, CaptureScoresAndEnPassant)
{
    LoadedEngine e("4k3/8/8/2qpP3/1P6/8/8/4K3 w - d6");
    std::set<std::tuple<std::string, int, int>> moves;
    for (const EngineMove& m : Generated(*e, true))
        moves.emplace(Text(m), m.Flags, m.Score);
    const std::set<std::tuple<std::string, int, int>> expected = {
        { "b4c5", PawnCapture, 1000000 + 10 * Queen - Pawn },
        { "e5d6", EnPassantCapture, 1000060 },
    };
    EXPECT_EQ(moves, expected);
}

TEST(EngineGeneration, EnPassantSquareAfterADoubleStep)
{
    LoadedEngine e;
    ASSERT_TRUE(e->DoMove(
        EngineMove { uint8_t(Es("e2")), uint8_t(Es("e4")), 0, PawnDoublePush, 0 }.Code()));
    EXPECT_EQ(e->EpSquare, 44);
    ASSERT_TRUE(
        e->DoMove(EngineMove { uint8_t(Es("g8")), uint8_t(Es("f6")), 0, QuietMove, 0 }.Code()));
    EXPECT_EQ(e->EpSquare, -1);
    ASSERT_TRUE(e->DoMove(
        EngineMove { uint8_t(Es("d2")), uint8_t(Es("d4")), 0, PawnDoublePush, 0 }.Code()));
    EXPECT_EQ(e->EpSquare, 43);
    EXPECT_EQ(e->HalfMoveClock, 0);
}

TEST(EngineMoves, CastlingRefusedWhileInCheck)
{
    LoadedEngine e("4k3/8/8/8/8/8/4r3/R3K2R w KQ -");
    const std::uint32_t castle = EngineMove { 60, 62, 0, MoveCastle, 0 }.Code();
    EXPECT_FALSE(e->DoMove(castle));
    EXPECT_EQ(e->SquarePiece[63], Rook);
    EXPECT_EQ(e->SquarePiece[61], NoPiece);
    EXPECT_EQ(e->Ply, 0);
    // Through an attacked square, or with a piece between: refused as well.
    e.Load("4k3/8/8/8/8/8/3r4/R3K2R w KQ -");
    EXPECT_FALSE(e->DoMove(EngineMove { 60, 58, 0, MoveCastle, 0 }.Code()));
    e.Load("4k3/8/8/8/8/8/8/RN2K2R w KQ -");
    EXPECT_FALSE(e->DoMove(EngineMove { 60, 58, 0, MoveCastle, 0 }.Code()));
    e.Load("4k3/8/8/8/8/8/1r6/R3K2R w KQ -"); // b1 attacked does not matter
    EXPECT_TRUE(e->DoMove(EngineMove { 60, 58, 0, MoveCastle, 0 }.Code()));
    EXPECT_EQ(e->SquarePiece[59], Rook);
    EXPECT_EQ(e->CastleRights, 0);
}

TEST(EngineMoves, CaptureOnACornerDropsTheRightUntilTakenBack)
{
    LoadedEngine e("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    ASSERT_TRUE(e->DoMove(EngineMove { 56, 0, 0, MoveCapture, 0 }.Code()));
    EXPECT_EQ(e->CastleRights, 1 | 4);
    e->UndoMove();
    EXPECT_EQ(e->CastleRights, 15);
    EXPECT_EQ(e->SquarePiece[0], Rook);
    EXPECT_EQ(e->SquareColor[0], Black);
}

namespace {

// Positions whose trees hold every flag combination.
const char* const FlagPositions[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq a3",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
    "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ -",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -",
    "4k3/8/8/3pP3/8/8/8/4K3 w - d6",
    "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -",
    "r3k3/1P6/8/8/8/8/8/4K3 w - -",
};

class DoAndUndo : public ::testing::TestWithParam<const char*> { };

// Every generated move is made and taken back; the board must come back exactly, whatever the
// flags.
TEST_P(DoAndUndo, RestoreEverything)
{
    LoadedEngine e(GetParam());
    e->HalfMoveClock = 7;
    const auto moves = Generated(*e);
    TChessEngine& x = *e;
    auto state = [&x] {
        return std::make_tuple(std::vector<int>(x.SquareColor, x.SquareColor + 64),
            std::vector<int>(x.SquarePiece, x.SquarePiece + 64), x.SideToMove, x.Opponent,
            x.CastleRights, x.EpSquare, x.HalfMoveClock, x.Ply);
    };
    for (const EngineMove& m : moves) {
        const auto before = state();
        if (x.DoMove(m.Code())) {
            EXPECT_EQ(x.Ply, 1);
            x.UndoMove();
        }
        EXPECT_EQ(before, state()) << Text(m) << " flags " << int(m.Flags);
    }
}

INSTANTIATE_TEST_SUITE_P(Engine, DoAndUndo, ::testing::ValuesIn(FlagPositions));

} // namespace

TEST(EngineMoves, TheFlagPositionsHoldEveryFlagCombination)
{
    std::set<int> flagsSeen;
    for (const char* fen : FlagPositions) {
        LoadedEngine e(fen);
        for (const std::uint32_t m : e->RootMoves())
            flagsSeen.insert(MoveFlags(m));
    }
    EXPECT_EQ(flagsSeen,
        (std::set<int> { QuietMove, PieceCapture, CastlingMove, PawnPush, PawnCapture,
            EnPassantCapture, PawnDoublePush, PromotionPush, PromotionCapture }));
}

namespace {

struct PerftCase {
    const char* Fen;
    int Depth;
    std::uint64_t Nodes;
};

void PrintTo(const PerftCase& c, std::ostream* os) { *os << c.Fen << " depth " << c.Depth; }

// Published node counts of the standard perft positions.
const PerftCase PerftCases[] = {
    { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 5, 4865609 },
    { "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 4, 4085603 },
    { "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 674624 },
    { "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 4, 422333 },
    { "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 4, 2103487 },
    // Knights pinned by bishops on both sides.
    { "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -", 4, 3894594 },
};

// Published positions and counts that try the rules at their edges: en passant pins and checks,
// checks given by castling, castling rights and castling through check, promotions out of and
// into check, stalemates.
const PerftCase EdgePerftCases[] = {
    { "3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", 6, 1134888 },
    { "8/8/4k3/8/2p5/8/B2P2K1/8 w - - 0 1", 6, 1015133 },
    { "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 6, 1440467 },
    { "8/5k2/8/2Pp4/2B5/1K6/8/8 w - d6 0 1", 6, 1440467 },
    { "8/5bk1/8/2Pp4/8/1K6/8/8 w - d6 0 1", 6, 824064 },
    { "8/8/1k6/8/2pP4/8/5BK1/8 b - d3 0 1", 6, 824064 },
    { "5k2/8/8/8/8/8/8/4K2R w K - 0 1", 6, 661072 },
    { "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", 6, 803711 },
    { "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 4, 1274206 },
    { "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", 4, 1720476 },
    { "2K2r2/4P3/8/8/8/8/8/3k4 w - - 0 1", 6, 3821001 },
    { "8/8/1P2K3/8/2n5/1q6/8/5k2 b - - 0 1", 5, 1004658 },
    { "4k3/1P6/8/8/8/8/K7/8 w - - 0 1", 6, 217342 },
    { "8/P1k5/K7/8/8/8/8/8 w - - 0 1", 6, 92683 },
    { "K1k5/8/P7/8/8/8/8/8 w - - 0 1", 6, 2217 },
    { "8/k1P5/8/1K6/8/8/8/8 w - - 0 1", 7, 567584 },
    { "8/8/2k5/5q2/5n2/8/5K2/8 b - - 0 1", 4, 23527 },
};

class Perft : public ::testing::TestWithParam<PerftCase> { };

TEST_P(Perft, MatchesThePublishedCount)
{
    LoadedEngine e(GetParam().Fen);
    EXPECT_EQ(e->Perft(GetParam().Depth), GetParam().Nodes);
    EXPECT_EQ(e->Ply, 0);
}

INSTANTIATE_TEST_SUITE_P(Engine, Perft, ::testing::ValuesIn(PerftCases));
INSTANTIATE_TEST_SUITE_P(EdgeCases, Perft, ::testing::ValuesIn(EdgePerftCases));

} // namespace

namespace {

// Walks the move tree to the given depth and checks at every node that the captures-only
// generation is the full generation's captures and promotions, in its order with its scores.
// Returns the nodes compared.
int CompareCapturesWithFullGeneration(TChessEngine& e, int depth)
{
    e.GenerateAllMoves();
    const std::vector<EngineMove> all(
        e.MoveStack + e.PlyFirstMove[e.Ply], e.MoveStack + e.PlyEndMove[e.Ply]);
    std::vector<std::pair<std::uint32_t, std::int32_t>> expected, captures;
    for (const EngineMove& m : all)
        if (m.Flags & (MoveCapture | MovePromote)) expected.emplace_back(m.Code(), m.Score);
    e.GenerateCaptures();
    for (int i = e.PlyFirstMove[e.Ply]; i < e.PlyEndMove[e.Ply]; ++i)
        captures.emplace_back(e.MoveStack[i].Code(), e.MoveStack[i].Score);
    EXPECT_EQ(captures, expected) << "at ply " << e.Ply;
    if (captures != expected || depth == 0) return 1;

    int nodes = 1;
    e.GenerateAllMoves();
    for (int i = e.PlyFirstMove[e.Ply]; i < e.PlyEndMove[e.Ply]; ++i) {
        if (!e.DoMove(e.MoveStack[i].Code())) continue;
        nodes += CompareCapturesWithFullGeneration(e, depth - 1);
        e.UndoMove();
    }
    return nodes;
}

} // namespace

TEST(EngineGeneration, CapturesAreTheFullGenerationsCapturesInItsOrder)
{
    for (const PerftCase& c : PerftCases) {
        LoadedEngine e(c.Fen);
        EXPECT_GT(CompareCapturesWithFullGeneration(*e, 3), 1000) << c.Fen;
    }
    // Both sides' en passant captures, promotions by capture and by push.
    LoadedEngine e("4k3/1P6/8/2pPp3/8/8/6p1/4K2R w - c6");
    EXPECT_GT(CompareCapturesWithFullGeneration(*e, 3), 100);
}
