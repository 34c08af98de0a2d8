// The static evaluation: material and placement from a table built once per search, pawn
// structure and rooks on files without pawns.
#include "engine/ChessEngine.h"

#include <cstring>

namespace quorvane {

namespace {

// Indexed by piece kind in the order pawn, knight, bishop, rook, queen, king, the same order the
// loops below walk from Pawn to King.
constexpr std::int32_t PieceValue[6] = { 100, 300, 300, 500, 900, 10000 };
constexpr std::int32_t MiddleGameMaterial = 1400; // above it the king hides behind its pawns

// Square tables from White's side, rank 8 first; Black reads them at the mirrored square.
// clang-format off
constexpr std::int32_t PawnTable[64] = {
     0,  0,  0,   0,   0,  0,  0,  0,
     5, 10, 15,  20,  20, 15, 10,  5,
     4,  8, 12,  16,  16, 12,  8,  4,
     3,  6,  9,  12,  12,  9,  6,  3,
     2,  4,  6,   8,   8,  6,  4,  2,
     1,  2,  3,   4,   4,  3,  2,  1,
     0,  0,  0, -20, -20,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
};
// Added on top of PawnTable, so leaving the shield costs points: a white g-pawn counts 100 + 0 +
// 20 = 120 on g2, 100 + 2 + 10 = 112 on g3 and 100 + 4 + 5 = 109 on g4.
constexpr std::int32_t PawnShieldKingSide[64] = {
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  5,  5,  5,
     0,  0,  0,  0,  0, 10, 10, 10,
     0,  0,  0,  0,  0, 20, 20, 20,
     0,  0,  0,  0,  0,  0,  0,  0,
};
constexpr std::int32_t PawnShieldQueenSide[64] = {
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     5,  5,  5,  0,  0,  0,  0,  0,
    10, 10, 10,  0,  0,  0,  0,  0,
    20, 20, 20,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
};
// Shared by knights and bishops. The last row is the side's own back rank, so bringing a white
// knight from b1 (-20) to c3 (5) gains 25.
constexpr std::int32_t MinorPieceTable[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -20, -20, -20, -20, -20, -20, -20, -20,
};
constexpr std::int32_t KingTableMiddle[64] = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
    -10,   0,  10, -20,   0, -20,  10,   0,
};
constexpr std::int32_t KingTableEnd[64] = {
    -5, -5, -5, -5, -5, -5, -5, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5, -5, -5, -5, -5, -5, -5, -5,
};
// clang-format on

constexpr int MirrorSquare(int s) { return (7 - s / 8) * 8 + s % 8; }

// Charged for each pawn on the file, not for each extra one: two doubled pawns cost 10, three cost
// 15.
constexpr std::int32_t DoubledPawn = 5;
constexpr std::int32_t IsolatedPawn = 20;
// Comes on top of IsolatedPawn, so an isolated pawn with no opposing pawn on its file costs 30.
constexpr std::int32_t IsolatedPawnOnOpenFile = 10;
constexpr std::int32_t RookWithoutOwnPawn = 10;
constexpr std::int32_t RookOnOpenFile = 5;

} // namespace

// Reads SquarePiece and SquareColor, so the position must be loaded first. The choice of king
// table and pawn shield made here stays fixed until the next call, however much material is traded
// meanwhile.
void TChessEngine::BuildScoreTables()
{
    std::memset(ScoreTable, 0, sizeof ScoreTable);
    for (int c = White; c <= Black; ++c) {
        for (int s = 0; s < 64; ++s) {
            const int t = c == White ? s : MirrorSquare(s);
            ScoreTable[c][Pawn][s] = PawnTable[t] + PieceValue[Pawn];
            ScoreTable[c][Knight][s] = MinorPieceTable[t] + PieceValue[Knight];
            ScoreTable[c][Bishop][s] = MinorPieceTable[t] + PieceValue[Bishop];
            ScoreTable[c][Rook][s] = PieceValue[Rook];
            ScoreTable[c][Queen][s] = PieceValue[Queen];
        }
    }

    // This pass adds to the pawn entries, so it needs the first pass complete.
    for (int c = White; c <= Black; ++c) {
        const int o = c ^ 1;
        std::int32_t material = 0;
        // Stays -1 without a king, which then gives no shield bonus; with several kings the last
        // in square order counts.
        int king = -1;
        for (int s = 0; s < 64; ++s) {
            const int p = SquarePiece[s];
            if (SquareColor[s] == o && p >= Knight && p <= Queen) material += PieceValue[p];
            if (SquareColor[s] == c && p == King) king = s;
        }
        // Judged by the opponent's pieces without pawns, so the two sides can differ. A queen and
        // a rook make exactly 1400 and select the end table; one more knight makes 1700 and
        // selects the middle one.
        const bool middleGame = material > MiddleGameMaterial;
        const int kingFile = king >= 0 ? king % 8 : -1;
        for (int s = 0; s < 64; ++s) {
            const int t = c == White ? s : MirrorSquare(s);
            ScoreTable[c][King][s] = middleGame ? KingTableMiddle[t] : KingTableEnd[t];
            if (!middleGame) continue;
            // Files f to h take the king-side shield and a to c the queen-side one; a king on d or
            // e gets neither.
            if (kingFile >= 5)
                ScoreTable[c][Pawn][s] += PawnShieldKingSide[t];
            else if (kingFile >= 0 && kingFile <= 2)
                ScoreTable[c][Pawn][s] += PawnShieldQueenSide[t];
        }
    }
    // MakeMove only adds and subtracts table entries, so sums taken from the old table would stay
    // wrong. The stored pawn scores contain table entries too and must go as well.
    SumPlacementScores();
    ForgetPawnTerms();
}

void TChessEngine::ForgetPawnTerms()
{
    // No position has pawns of both colours on all 64 squares, so this key equals no real pawn
    // set. A zero key would equal a board without pawns.
    for (PawnStructure& p : FPawnTable)
        p = { { ~std::uint64_t(0), ~std::uint64_t(0) }, { 0, 0 }, { 0, 0 } };
}

// Sums from PieceBits, which must already match the board; MakeMove then adjusts the result by
// differences.
void TChessEngine::SumPlacementScores()
{
    for (int c = White; c <= Black; ++c) {
        PlacementScore[c] = 0;
        for (int p = Pawn; p <= King; ++p)
            for (std::uint64_t bits = PieceBits[c][p]; bits; bits &= bits - 1)
                PlacementScore[c] += ScoreTable[c][p][LowestSquare(bits)];
    }
}

namespace {

// Bit f: a square of the set on file f.
std::uint8_t FilesOf(std::uint64_t bits)
{
    // Each step folds the upper half of the remaining ranks onto the lower, until one byte holds
    // all eight. Pawns on a2 (bit 48) and c7 (bit 10) give bits 0 and 2, that is 5.
    bits |= bits >> 32;
    bits |= bits >> 16;
    bits |= bits >> 8;
    return std::uint8_t(bits);
}

// Every square of the files.
std::uint64_t SquaresOnFiles(std::uint32_t files)
{
    // The multiplication copies the byte into all eight ranks, without carries since it is at most
    // 255. The mask matters because callers pass complements, whose upper bits are set.
    return std::uint64_t(files & 0xFF) * 0x0101010101010101ull;
}

int CountOf(std::uint64_t bits)
{
    int n = 0;
    for (; bits; bits &= bits - 1)
        ++n;
    return n;
}

} // namespace

QUORVANE_SEARCH_CLONES void TChessEngine::WorkOutPawnTerms(PawnStructure& p)
{
    const std::uint64_t white = PieceBits[White][Pawn], black = PieceBits[Black][Pawn];
    p.Pawns[White] = white;
    p.Pawns[Black] = black;
    // Both file sets are needed before the loop, as each colour's turn reads the other's.
    p.Files[White] = FilesOf(white);
    p.Files[Black] = FilesOf(black);
    for (int c = White; c <= Black; ++c) {
        const std::uint64_t own = p.Pawns[c];
        const std::uint32_t files = p.Files[c], others = p.Files[c ^ 1];
        // The pawns with another of their own on a lower square of their file mark the files
        // with two or more.
        std::uint64_t below = own << 8;
        // The doubling shifts spread each pawn over all higher squares of its file, excluding its
        // own. Pawns on e4 (36) and e2 (52) meet at 52, which marks the e-file.
        below |= below << 8;
        below |= below << 16;
        below |= below << 32;
        const std::uint32_t doubled = FilesOf(own & below);
        // A file is isolated when neither neighbour holds an own pawn: files a, b and d (binary
        // 1011) leave only d (1000).
        const std::uint32_t isolated = files & ~((files << 1) | (files >> 1));
        // The test is by whole files: an opposing pawn on the same or a neighbouring file prevents
        // it even from behind.
        const std::uint32_t passed = files & ~(others | (others << 1) | (others >> 1));

        std::int32_t score = -DoubledPawn * CountOf(own & SquaresOnFiles(doubled));
        score -= IsolatedPawn * CountOf(own & SquaresOnFiles(isolated));
        score -= IsolatedPawnOnOpenFile * CountOf(own & SquaresOnFiles(isolated & ~others));
        // The bonus is twice the full table value, material included, beyond what PlacementScore
        // already counts. Without a shield bonus, a white passed pawn on e5 is worth 112 there and
        // adds 224 here.
        for (std::uint64_t bits = own & SquaresOnFiles(passed); bits; bits &= bits - 1)
            score += 2 * ScoreTable[c][Pawn][LowestSquare(bits)];
        p.Score[c] = score;
    }
}

// Material and placement are kept up to date move by move, the pawn terms worked out from the
// pawn sets (or kept from the last evaluation); the sums are those of a walk over all 64 squares.
QUORVANE_SEARCH_CLONES std::int32_t TChessEngine::EvaluatePosition()
{
    const PawnStructure& pawns = PawnTerms();
    std::int32_t score[2] = { PlacementScore[White] + pawns.Score[White],
        PlacementScore[Black] + pawns.Score[Black] };
    // Rooks on files without a pawn of their own, and those also without the opponent's.
    const std::uint64_t open
        = SquaresOnFiles(~std::uint32_t(pawns.Files[White] | pawns.Files[Black]));
    for (int c = White; c <= Black; ++c) {
        const std::uint64_t halfOpen
            = PieceBits[c][Rook] & SquaresOnFiles(~std::uint32_t(pawns.Files[c]));
        // A rook on a file without any pawns earns both bonuses, 15 in all.
        score[c]
            += RookWithoutOwnPawn * CountOf(halfOpen) + RookOnOpenFile * CountOf(halfOpen & open);
    }
    // Seen from the side to move: with White at 4000 and Black at 3900 the result is 100 for White
    // to move and -100 for Black.
    return score[SideToMove] - score[Opponent];
}

} // namespace quorvane
