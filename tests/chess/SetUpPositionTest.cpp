// Positions from outside the game: what the FEN reader drops (castling rights and en passant
// squares that cannot apply), what the game check refuses, and the rules' move counts on
// published positions that try en passant and castling at their edges.
#include "support/TestBoards.h"

#include <cstdint>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// ---- En passant squares -------------------------------------------------------------------------

struct EnPassantCase {
    const char* What;
    const char* Fen;
    const char* Kept; // the square ParseFen keeps, "-" when it drops it
    const char* Capture; // a capture onto the square, were it kept
    bool Legal; // whether the rules then play that capture
};

void PrintTo(const EnPassantCase& c, std::ostream* os) { *os << c.What; }

// clang-format off
const EnPassantCase EnPassantCases[] = {
    // Squares a double step can have made.
    { "plain double step", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "d6", "e5d6", true },
    { "Black takes on rank 3", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3", "d3", "e4d3", true },
    { "no pawn to take it", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "e3",
        "d7e6", false },
    { "the pawn itself gives check", "8/8/8/3pP3/4K3/8/8/7k w - d6", "d6", "e5d6", true },
    { "the step opens a diagonal onto the king", "4K3/8/8/3pP3/b7/8/8/7k w - d6", "d6", "e5d6",
        false },
    { "the step opens the seventh rank", "8/r6K/8/3pP3/8/8/8/k7 w - d6", "d6", "e5d6", false },
    { "taking would expose the king", "8/8/8/K2pP2r/8/8/8/7k w - d6", "d6", "e5d6", false },
    // Squares no double step can have made.
    { "a knight on the square the pawn left", "4k3/3n4/8/3pP3/8/8/8/4K3 w - d6", "-", "e5d6",
        false },
    { "White's own piece on the square the pawn left", "4k3/8/8/8/3Pp3/8/3N4/4K3 b - d3", "-",
        "e4d3", false },
    { "in check from a bishop the step cannot have uncovered", "4kb2/8/8/3pP3/8/K7/8/8 w - d6",
        "-", "e5d6", false },
    { "in check from a rook along the first rank", "4k3/8/8/3pP3/8/8/8/r3K3 w - d6", "-", "e5d6",
        false },
    { "the pawn would have given check before its step", "4k3/8/4K3/3pP3/8/8/8/8 w - d6", "-",
        "e5d6", false },
    // A published position: before the step the bishop on f7 would have given check.
    { "the step would have left the king in check", "8/5bk1/8/2Pp4/8/1K6/8/8 w - d6", "-", "c5d6",
        false },
    { "the square itself is taken", "4k3/8/3n4/2Pp4/8/8/8/4K3 w - d6", "-", "c5d6", true },
    { "no black pawn in front", "4k3/8/8/2P5/8/8/8/4K3 w - d6", "-", "c5d6", false },
    { "the rank the other side takes on", "4k3/8/8/8/3pP3/8/8/4K3 w - e3", "-", "d4e3", false },
};
// clang-format on

class EnPassantSquare : public ::testing::TestWithParam<EnPassantCase> { };

TEST_P(EnPassantSquare, IsKeptOnlyWhereADoubleStepCanHaveMadeIt)
{
    const EnPassantCase& c = GetParam();
    FenPosition p;
    ASSERT_FALSE(ParseFen(c.Fen, p));
    EXPECT_EQ(SquareText(p.EnPassant), c.Kept);
    // The game takes only on a kept square, and writes only what it kept.
    TChessGame g;
    ApplyFen(g, p);
    const std::string move = c.Capture;
    EXPECT_EQ(g.IsLegalMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2))), c.Legal);
    const std::string fen = ToFen(g);
    EXPECT_EQ(fen.substr(fen.size() - 4 - std::string(c.Kept).size()), std::string(c.Kept) + " 0 1")
        << fen;
}

INSTANTIATE_TEST_SUITE_P(Fen, EnPassantSquare, ::testing::ValuesIn(EnPassantCases));

// ---- Castling rights ----------------------------------------------------------------------------

struct CastlingCase {
    const char* What;
    const char* Fen;
    const char* Kept;
};

void PrintTo(const CastlingCase& c, std::ostream* os) { *os << c.What; }

const CastlingCase CastlingCases[] = {
    { "kings and rooks at home", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "KQkq" },
    { "bare kings at home", "4k3/8/8/8/8/8/8/4K3 w KQkq -", "-" },
    { "one rook a side", "r3k3/8/8/8/8/8/8/4K2R w KQkq -", "Kq" },
    { "the white king off its square", "r3k2r/8/8/8/8/8/8/R2K3R w KQkq -", "kq" },
    { "a black rook in White's corner", "r3k2r/8/8/8/8/8/8/R3K2r w KQkq -", "Qkq" },
    { "a queen in the rook's corner", "q3k2r/8/8/8/8/8/8/Q3K2R b KQkq -", "Kk" },
    { "kings swapped", "r3K2r/8/8/8/8/8/8/R3k2R w KQkq -", "-" },
    { "only the rights written", "r3k2r/8/8/8/8/8/8/R3K2R w Kq -", "Kq" },
};

class CastlingRights : public ::testing::TestWithParam<CastlingCase> { };

TEST_P(CastlingRights, OnlyThoseWhoseKingAndRookAreHomeAreKeptAndCopiedBack)
{
    const CastlingCase& c = GetParam();
    FenPosition p;
    ASSERT_FALSE(ParseFen(c.Fen, p));
    EXPECT_EQ(CastlingText(p.Castling), c.Kept);
    TChessGame g;
    ApplyFen(g, p);
    EXPECT_EQ(CastlingText(g.CastlingAllowed()), c.Kept);
    const std::string fen = ToFenWithCounters(g);
    EXPECT_NE(fen.find(std::string(" ") + c.Kept + " - 0 1"), std::string::npos) << fen;
}

INSTANTIATE_TEST_SUITE_P(Fen, CastlingRights, ::testing::ValuesIn(CastlingCases));

// ---- Positions no game can reach ----------------------------------------------------------------

struct GameCase {
    const char* What;
    const char* Fen;
    FenProblem Problem; // Unreadable stands for "accepted" here
    const char* Message; // "" when accepted
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.What; }

const GameCase GameCases[] = {
    { "the start position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
        FenProblem::Unreadable, "" },
    { "pawns on their second ranks and about to promote", "4k3/P6p/8/8/8/8/p6P/4K3 w - -",
        FenProblem::Unreadable, "" },
    { "two white kings, no black king", "8/8/8/8/8/8/8/K3K3 w - -", FenProblem::KingCount,
        "White has 2 kings and Black 0; a game needs exactly one king a side" },
    { "a white pawn on the first rank", "4k3/8/8/8/8/8/8/P3K3 w - -", FenProblem::PawnOnEndRank,
        "White has a pawn on a1, and no pawn can stand on the first or the last rank" },
    { "a white pawn on the last rank", "4k2P/8/8/8/8/8/8/4K3 b - -", FenProblem::PawnOnEndRank,
        "White has a pawn on h8, and no pawn can stand on the first or the last rank" },
    { "a black pawn on its first rank", "3pk3/8/8/8/8/8/8/4K3 w - -", FenProblem::PawnOnEndRank,
        "Black has a pawn on d8, and no pawn can stand on the first or the last rank" },
    { "a black pawn on its last rank", "4k3/8/8/8/8/8/8/4K2p w - -", FenProblem::PawnOnEndRank,
        "Black has a pawn on h1, and no pawn can stand on the first or the last rank" },
    { "Black in check with White to move", "4k3/8/8/8/8/8/8/4R1K1 w - -",
        FenProblem::OpponentInCheck, "Black is in check with White to move" },
    { "White in check with Black to move", "4k3/8/8/8/8/8/8/4K2q b - -",
        FenProblem::OpponentInCheck, "White is in check with Black to move" },
};

class GameCheck : public ::testing::TestWithParam<GameCase> { };

TEST_P(GameCheck, RefusesWhatNoGameCanReachAndSaysWhy)
{
    const GameCase& c = GetParam();
    FenPosition p;
    ASSERT_FALSE(ParseFen(c.Fen, p));
    const auto error = CheckGameFen(p);
    ASSERT_EQ(bool(error), *c.Message != '\0') << (error ? error->Message : "accepted");
    if (!error) return;
    EXPECT_EQ(error->Message, c.Message);
    EXPECT_EQ(error->Problem, c.Problem);
    if (c.Problem == FenProblem::KingCount) {
        EXPECT_EQ(error->WhiteKings, 2);
        EXPECT_EQ(error->BlackKings, 0);
    }
    if (c.Problem == FenProblem::PawnOnEndRank) {
        EXPECT_EQ(SquareText(error->At), std::string(c.Message).substr(20, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Fen, GameCheck, ::testing::ValuesIn(GameCases));

// ---- A board's position text as a new game shows it ---------------------------------------------

TEST(PositionOfText, ReadsTheTextAsTheBoardDoesWithTheRightsThatApply)
{
    const std::string start = StartPositionText;
    struct Row {
        std::string Text, Fen;
    };
    const Row rows[] = {
        { start, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
        { "InIt", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
        { "r   k" + std::string(58, ' ') + "K", "r3k3/8/8/8/8/8/8/7K w q - 0 1" },
        { "rnbqkbnr", "rnbqkbnr/8/8/8/8/8/8/8 w kq - 0 1" }, // short: the rest blank
        { "xx" + std::string(60, ' ') + "KK", "8/8/8/8/8/8/8/6KK w - - 0 1" }, // unknown letters
    };
    for (const Row& r : rows)
        EXPECT_EQ(ToFen(PositionOfText(r.Text)), r.Fen) << r.Text;
}

// ---- Published move counts ----------------------------------------------------------------------

struct PerftCase {
    const char* What;
    const char* Fen;
    int Depth;
    std::uint64_t Nodes;
};

void PrintTo(const PerftCase& c, std::ostream* os) { *os << c.What << " depth " << c.Depth; }

// The leaf positions below a position, each promotion piece its own move, played by the rules on
// copies of the game.
std::uint64_t RulesPerft(const FenPosition& p, int depth)
{
    TChessGame g;
    ApplyFen(g, p);
    std::uint64_t nodes = 0;
    for (int from = 1; from <= SquareCount; ++from) {
        if (g.PieceColor(from) != (p.WhiteToMove ? 1 : 0)) continue;
        for (int to = 1; to <= SquareCount; ++to) {
            const Square a = ToSquare(from), b = ToSquare(to);
            if (!g.IsLegalMove(a, b)) continue;
            const bool promotes = ToLowerAscii(g.BoardChars()[size_t(from)]) == 'p'
                && (SquareRank(b) == 1 || SquareRank(b) == 8);
            for (const char piece : std::string(promotes ? "qrbn" : "q")) {
                if (depth == 1) {
                    ++nodes;
                    continue;
                }
                TChessGame child;
                ApplyFen(child, p);
                child.SetPromotionPiece(piece);
                EXPECT_TRUE(child.ExecuteMove(a, b));
                FenPosition next;
                next.PositionText = child.Position();
                next.WhiteToMove = child.WhiteToMove();
                next.Castling = child.CastlingAllowed();
                next.EnPassant = child.EnPassant();
                nodes += RulesPerft(next, depth - 1);
            }
        }
    }
    return nodes;
}

class RulesPerftCount : public ::testing::TestWithParam<PerftCase> { };

TEST_P(RulesPerftCount, MatchesTheCountOfThePublishedPosition)
{
    FenPosition p;
    ASSERT_FALSE(ParseFen(GetParam().Fen, p));
    ASSERT_FALSE(CheckGameFen(p));
    EXPECT_EQ(RulesPerft(p, GetParam().Depth), GetParam().Nodes);
}

// Published positions that try en passant and castling at their edges, with their published
// counts. The last two carry en passant squares that no double step can have made, and count
// as the same positions without them: a square behind a knight, and a check the step cannot have
// given (where taking en passant would block it).
// clang-format off
const PerftCase PerftCases[] = {
    { "illegal en passant: pinned along the fifth rank", "3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", 6, 1134888 },
    { "illegal en passant: pinned on a diagonal", "8/8/4k3/8/2p5/8/B2P2K1/8 w - - 0 1", 6, 1015133 },
    { "en passant capture checks the opponent", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 6, 1440467 },
    { "avoid illegal en passant capture", "8/5bk1/8/2Pp4/8/1K6/8/8 w - d6 0 1", 6, 824064 },
    { "short castling gives check", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", 6, 661072 },
    { "long castling gives check", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", 6, 803711 },
    { "castling rights", "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 4, 1274206 },
    { "castling prevented", "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", 4, 1720476 },
    { "self stalemate", "K1k5/8/P7/8/8/8/8/8 w - - 0 1", 6, 2217 },
    { "stalemate and checkmate", "8/8/2k5/5q2/5n2/8/5K2/8 b - - 0 1", 4, 23527 },
    { "under-promotion gives check", "8/P1k5/K7/8/8/8/8/8 w - - 0 1", 6, 92683 },
    { "en passant square behind a knight", "4k3/3n4/8/3pP3/8/8/8/4K3 w - d6 0 1", 3, 482 },
    { "en passant out of a check it cannot have given", "4kb2/8/8/3pP3/8/K7/8/8 w - d6 0 1", 3, 294 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, RulesPerftCount, ::testing::ValuesIn(PerftCases));

} // namespace
