// SAN, PGN and FEN with counters: published games and positions, the lenient forms people type,
// the errors, and what the board's record gives back.
#include "chess/Pgn.h"
#include "support/TestBoards.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

FenPosition Fen(const std::string& text)
{
    FenPosition p;
    const auto err = ParseFen(text, p);
    EXPECT_FALSE(err) << text;
    return p;
}

SanMove Move(const std::string& uci)
{
    return { Sq(uci.substr(0, 2)), Sq(uci.substr(2, 2)), uci.size() > 4 ? uci[4] : char(0) };
}

constexpr const char* Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

struct SanCase {
    const char* Name;
    const char* Fen;
    const char* Uci;
    const char* San;
};

void PrintTo(const SanCase& c, std::ostream* os) { *os << c.Name; }

class SanWriting : public ::testing::TestWithParam<SanCase> { };

TEST_P(SanWriting, WritesTheMoveAndReadsItBack)
{
    const FenPosition p = Fen(GetParam().Fen);
    const SanMove m = Move(GetParam().Uci);
    EXPECT_EQ(WriteSan(p, m), GetParam().San);
    SanMove read;
    const auto err = ReadSan(p, GetParam().San, read);
    ASSERT_FALSE(err) << err->Message;
    EXPECT_EQ(read, m);
}

// clang-format off
const SanCase SanCases[] = {
    { "PawnPush",            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e2e4", "e4" },
    { "KnightMove",          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "g1f3", "Nf3" },
    { "CastleKingSide",      Kiwipete, "e1g1", "O-O" },
    { "CastleQueenSide",     Kiwipete, "e1c1", "O-O-O" },
    { "PawnCapture",         Kiwipete, "d5e6", "dxe6" },
    { "PieceCapture",        Kiwipete, "e2a6", "Bxa6" },
    { "NoNeedToDisambiguate", Kiwipete, "c3b5", "Nb5" },
    { "DisambiguateByFile",  "4k3/8/8/8/8/8/8/1N2KN2 w - -", "b1d2", "Nbd2" },
    { "RooksByFile",         "7k/8/8/8/8/8/8/R4RK1 w - -", "a1d1", "Rad1" },
    { "RooksByRank",         "7k/8/8/R7/8/8/8/R5K1 w - -", "a1a3", "R1a3" },
    { "ThreeQueensBoth",     "1k6/8/8/8/4Q2Q/8/K7/7Q w - -", "h4e1", "Qh4e1" },
    { "Promotion",           "8/P6k/8/8/8/8/8/K7 w - -", "a7a8q", "a8=Q" },
    { "UnderPromotion",      "8/P6k/8/8/8/8/8/K7 w - -", "a7a8n", "a8=N" },
    { "CapturePromotionCheck", "1r5k/P7/8/8/8/8/8/K7 w - -", "a7b8q", "axb8=Q+" },
    { "EnPassant",           "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6" },
    { "Check",               "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "a1a8", "Ra8+" },
    { "CastlingGivesCheck",  "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", "O-O-O+" },
    { "FoolsMate",           "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2",
                             "d8h4", "Qh4#" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notation, SanWriting, ::testing::ValuesIn(SanCases),
    [](const auto& info) { return std::string(info.param.Name); });

struct ReadCase {
    const char* Name;
    const char* Fen;
    const char* Text;
    const char* Uci; // empty: the text must be refused
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.Name; }

class SanReading : public ::testing::TestWithParam<ReadCase> { };

TEST_P(SanReading, TakesWhatPeopleWriteAndRefusesTheRest)
{
    SanMove m;
    const auto err = ReadSan(Fen(GetParam().Fen), GetParam().Text, m);
    if (std::string(GetParam().Uci).empty()) {
        EXPECT_TRUE(err) << "taken as " << SquareText(m.From) << SquareText(m.To);
    } else {
        ASSERT_FALSE(err) << err->Message;
        EXPECT_EQ(m, Move(GetParam().Uci));
    }
}

// clang-format off
const ReadCase ReadCases[] = {
    { "CastlingWithZeros",     Kiwipete, "0-0-0", "e1c1" },
    { "PromotionWithoutEquals", "8/P6k/8/8/8/8/8/K7 w - -", "a8N", "a7a8n" },
    { "PromotionPieceMissing", "8/P6k/8/8/8/8/8/K7 w - -", "a8", "a7a8q" },
    { "NeedlessCaptureMark",   Kiwipete, "Nxb5", "c3b5" },
    { "CaptureMarkMissing",    Kiwipete, "de6", "d5e6" },
    { "MarksAndAnnotations",   Kiwipete, "Bxa6!?", "e2a6" },
    { "FullyDisambiguated",    Kiwipete, "Nc3b5", "c3b5" },
    { "Ambiguous",             "4k3/8/8/8/8/8/8/1N2KN2 w - -", "Nd2", "" },
    { "Illegal",               Kiwipete, "Qxf7", "" },
    { "WrongSide",             Kiwipete, "a5", "" },
    { "PromotionOnAPlainMove", Kiwipete, "a3=Q", "" },
    { "NotAMove",              Kiwipete, "z9", "" },
    { "CastlingNotAllowed",    "4k3/8/8/8/8/8/8/R3K2R w - -", "O-O", "" },
    // Long algebraic notation, as other programs write it.
    { "CoordinateMove",        StartFen, "g1f3", "g1f3" },
    { "CoordinatePawnMove",    StartFen, "e2e4", "e2e4" },
    { "Hyphenated",            StartFen, "e2-e4", "e2e4" },
    { "WithTheLetter",         StartFen, "Ng1-f3", "g1f3" },
    { "CaptureBetweenSquares", Kiwipete, "Nc3xb5", "c3b5" },
    { "CastlingAsAKingMove",   Kiwipete, "e1g1", "e1g1" },
    { "CastlingLongAsKingMove", Kiwipete, "e1-c1", "e1c1" },
    { "PromotionInCapitals",   "8/P6k/8/8/8/8/8/K7 w - -", "a7a8N", "a7a8n" },
    { "PromotionInSmall",      "8/P6k/8/8/8/8/8/K7 w - -", "a7a8r", "a7a8r" },
    { "PromotionWithEquals",   "8/P6k/8/8/8/8/8/K7 w - -", "a7-a8=B", "a7a8b" },
    { "PromotionWithSlash",    "8/P6k/8/8/8/8/8/K7 w - -", "a8/R", "a7a8r" },
    { "Figurine",              StartFen, "\u2658f3", "g1f3" },
    { "FigurineOfBlack",       Kiwipete, "\u265Exb5", "c3b5" },
    { "LongFormWrongLetter",   StartFen, "Bg1f3", "" },
    { "LongFormEmptySquare",   StartFen, "e3e4", "" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notation, SanReading, ::testing::ValuesIn(ReadCases),
    [](const auto& info) { return std::string(info.param.Name); });

struct RefusalCase {
    const char* Name;
    const char* Fen;
    const char* Text;
    const char* Says; // the whole message
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Name; }

class SanRefusal : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(SanRefusal, SaysWhatIsWrongInAPlayersWords)
{
    SanMove m;
    const auto err = ReadSan(Fen(GetParam().Fen), GetParam().Text, m);
    ASSERT_TRUE(err) << "taken as " << SquareText(m.From) << SquareText(m.To);
    EXPECT_EQ(err->Message, GetParam().Says);
}

// clang-format off
const RefusalCase RefusalCases[] = {
    { "NoPieceCanGoThere",   Kiwipete, "Qxf7", "\"Qxf7\": no white queen can go to f7 here" },
    { "NoPawnCanGoThere",    Kiwipete, "a5", "\"a5\": no white pawn can go to a5 here" },
    { "TheOtherSidesMove",   StartFen, "e5", "\"e5\": that is a move for Black, but it is White's turn" },
    { "OtherSidesLongMove",  StartFen, "e7e5", "\"e7e5\": that is a move for Black, but it is White's turn" },
    { "Ambiguous",           "4k3/8/8/8/8/8/8/1N2KN2 w - -", "Nd2",
      "\"Nd2\": more than one move fits; write Nbd2 or Nfd2" },
    { "CastlingNotAllowed",  "4k3/8/8/8/8/8/8/R3K2R w - -", "O-O", "\"O-O\": White cannot castle king side here" },
    { "EmptyStartSquare",    StartFen, "e3e4", "\"e3e4\": there is no piece on e3" },
    { "OtherSidesPiece",     StartFen, "e7e4", "\"e7e4\": the piece on e7 is Black's, and it is White's turn" },
    { "WrongPieceLetter",    StartFen, "Bg1f3", "\"Bg1f3\": the piece on g1 is a knight, not a bishop" },
    { "PieceCannotGoThere",  StartFen, "g1g3", "\"g1g3\": the knight on g1 cannot go to g3" },
    { "PromotionOnAPlainMove", Kiwipete, "a3=Q", "\"a3=Q\": only a pawn that reaches the last rank is promoted" },
    { "LongPromotionTooEarly", StartFen, "e2e4q", "\"e2e4q\": only a pawn that reaches the last rank is promoted" },
    { "NullMove",            StartFen, "--", "\"--\": a null move (a pass), which no game on the board can have" },
    { "NotAMove",            Kiwipete, "z9", "\"z9\": not a move" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notation, SanRefusal, ::testing::ValuesIn(RefusalCases),
    [](const auto& info) { return std::string(info.param.Name); });

// The "Opera game", Paris 1858, with a comment, a variation, NAGs and an unknown tag added.
constexpr const char* OperaGame = R"([Event "Paris"]
[Site "Paris FRA"]
[Date "1858.??.??"]
[Round "?"]
[White "Paul Morphy"]
[Black "Duke Karl / Count Isouard"]
[Result "1-0"]
[Opening "Philidor Defence"]

1. e4 e5 2. Nf3 d6 3. d4 Bg4 $6 {This is a weak move already.} 4. dxe5 Bxf3 5. Qxf3
dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 (8. Qxb7 Qb4+ 9. Qxb4 Bxb4+) 8... c6 9. Bg5 b5
10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+
Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0
)";

TEST(Pgn, ReadsAPublishedGameAndWritesItBackInExportForm)
{
    PgnGame game;
    const auto err = ReadPgn(OperaGame, game);
    ASSERT_FALSE(err) << err->Message;
    ASSERT_EQ(game.Moves.size(), 33u);
    EXPECT_EQ(game.Result, "1-0");
    EXPECT_EQ(game.Tag("White"), "Paul Morphy");
    EXPECT_EQ(game.Tag("Opening"), "Philidor Defence");
    EXPECT_EQ(ResultOfMoves(game.Start, game.Moves), "1-0");

    TChessGame board;
    ASSERT_FALSE(PlayPgnGame(board, game));
    EXPECT_EQ(ToFenWithCounters(board), "1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5 b k - 1 17");

    const std::string text = WritePgn(game);
    EXPECT_EQ(text,
        "[Event \"Paris\"]\n[Site \"Paris FRA\"]\n[Date \"1858.??.??\"]\n[Round \"?\"]\n"
        "[White \"Paul Morphy\"]\n[Black \"Duke Karl / Count Isouard\"]\n[Result \"1-0\"]\n"
        "[Opening \"Philidor Defence\"]\n\n"
        "1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7\n"
        "8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7\n"
        "14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0\n");
    PgnGame again;
    ASSERT_FALSE(ReadPgn(text, again));
    EXPECT_EQ(again.Moves, game.Moves);
}

TEST(Pgn, StartsFromAFenTagWithBlackToMove)
{
    PgnGame game;
    const auto err = ReadPgn("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 3 40\"]\n\n"
                             "40... Kd7 41. e4 Ke6 *",
        game);
    ASSERT_FALSE(err) << err->Message;
    ASSERT_EQ(game.Moves.size(), 3u);
    EXPECT_EQ(ToFen(PositionAfter(PositionAfter(game.Start, game.Moves[0]), game.Moves[1])),
        "8/3k4/8/8/4P3/8/8/4K3 b - e3 0 41");
    const std::string text = WritePgn(game);
    EXPECT_NE(
        text.find("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 3 40\"]\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n40... Kd7 41. e4 Ke6 *\n"), std::string::npos) << text;
}

struct BadPgn {
    const char* Name;
    const char* Text;
    const char* Why; // a part of the message
};

void PrintTo(const BadPgn& c, std::ostream* os) { *os << c.Name; }

class PgnErrors : public ::testing::TestWithParam<BadPgn> { };

TEST_P(PgnErrors, SayWhy)
{
    PgnGame game;
    const auto err = ReadPgn(GetParam().Text, game);
    ASSERT_TRUE(err);
    EXPECT_NE(err->Message.find(GetParam().Why), std::string::npos) << err->Message;
}

// clang-format off
const BadPgn BadPgns[] = {
    { "IllegalMove",       "1. e4 e5 2. Ke3 Nc6", "move 2. \"Ke3\"" },
    { "IllegalBlackMove",  "1. e4 e5 2. Nf3 Ke5", "move 2... \"Ke5\"" },
    { "Gibberish",         "hello world", "\"hello\"" },
    { "Empty",             "  \n ", "neither" },
    { "OpenComment",       "1. e4 {forever", "never closed" },
    { "OpenVariation",     "1. e4 (1. d4 d5", "never closed" },
    { "StrayParenthesis",  "1. e4 ) e5", "never opened" },
    { "BrokenTag",         "[Event Paris]\n1. e4", "tag" },
    { "UnendedTag",        "[Event \"Paris", "never ends" },
    { "BadFenTag",         "[FEN \"8/8/8 w - -\"]\n*", "FEN tag" },
    { "FenTagWithoutKing", "[FEN \"8/8/8/8/8/8/8/4K3 w - -\"]\n*", "kings" },
    { "ResultAlone",       "1/2-1/2", "\"1/2-1/2\" is only a game's result: there are no moves" },
    { "IllegalGluedMove",  "1. e4 e5 2. Qxf7*", "move 2. \"Qxf7\": no white queen can go to f7" },
    { "LongFormIllegal",   "1. e2e4 e7e5 2. e1e3", "move 2. \"e1e3\": the king on e1 cannot go to e3" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notation, PgnErrors, ::testing::ValuesIn(BadPgns),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct WriterCase {
    const char* Name;
    const char* Moves; // the movetext after the tags
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.Name; }

class PgnWriters : public ::testing::TestWithParam<WriterCase> { };

// Castling, a promotion with check, a capture, an under-promotion and a draw.
constexpr const char* WriterTags
    = "[Event \"T\"]\n[SetUp \"1\"]\n[FEN \"4k3/1P6/8/8/8/8/p7/4K2R w K - 0 1\"]\n\n";
constexpr const char* WriterSan = "1. O-O a1=Q+ 2. Kg2 Kd7 3. b8=N+ Kc7 4. Rxa1 1/2-1/2";

} // namespace

TEST_P(PgnWriters, ReadAsTheSameGame)
{
    PgnGame reference, game;
    ASSERT_FALSE(ReadPgn(std::string(WriterTags) + WriterSan, reference));
    ASSERT_EQ(reference.Moves.size(), 7u);
    const auto err = ReadPgn(std::string(WriterTags) + GetParam().Moves, game);
    ASSERT_FALSE(err) << err->Message;
    EXPECT_EQ(game.Moves, reference.Moves);
    EXPECT_EQ(game.Result, "1/2-1/2");
}

// clang-format off
const WriterCase WriterCases[] = {
    // The notations of a PGN converter's output options, as it wrote this game.
    { "LongAlgebraic",          "1. e1g1 a2a1Q 2. g1g2 e8d7 3. b7b8N+ d7c7 4. f1a1 1/2-1/2" },
    { "HyphenatedLong",         "1. e1-g1 a2a1Q 2. g1-g2 e8-d7 3. b7b8N+ d7-c7 4. f1-a1 1/2-1/2" },
    { "EnhancedLong",           "1. e1g1 a2a1Q 2. Kg1g2 Ke8d7 3. b7b8N+ Kd7c7 4. Rf1a1 1/2-1/2" },
    { "EnhancedWithCaptures",   "1. e1-g1 a2-a1Q 2. Kg1-g2 Ke8-d7 3. b7-b8N+ Kd7-c7 4. Rf1xa1 1/2-1/2" },
    { "EnhancedWithCastling",   "1. O-O a2-a1Q 2. Kg1-g2 Ke8-d7 3. b7-b8N+ Kd7-c7 4. Rf1xa1 1/2-1/2" },
    { "EngineMoves",            "e1g1 a2a1Q g1g2 e8d7 b7b8N d7c7 f1a1 1/2-1/2" },
    // What people and other programs write around the moves.
    { "ResultGluedToTheMove",   "1. O-O a1=Q+ 2. Kg2 Kd7 3. b8=N+ Kc7 4. Rxa1 1/2-1/2" },
    { "DrawGlued",              "1. O-O a1=Q+ 2. Kg2 Kd7 3. b8=N+ Kc7 4. Rxa11/2-1/2" },
    { "DrawWithFractionSigns",  "1. O-O a1=Q+ 2. Kg2 Kd7 3. b8=N+ Kc7 4. Rxa1 \u00BD-\u00BD" },
    { "DrawGluedWithFractions", "1.O-O a1=Q+ 2.Kg2 Kd7 3.b8=N+ Kc7 4.Rxa1\u00BD-\u00BD" },
    { "Figurines",              "1. O-O a1=\u265B+ 2. \u2654g2 \u265Ad7 3. b8=\u2658+ \u265Ac7 4. \u2656xa1 1/2-1/2" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notation, PgnWriters, ::testing::ValuesIn(WriterCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Pgn, AResultGluedToTheLastMoveEndsTheGame)
{
    struct Glued {
        const char* Text;
        const char* Result;
        size_t Moves;
    };
    // clang-format off
    const Glued cases[] = {
        { "1. e4 h6*", "*", 2 },
        { "1. e4 e5*", "*", 2 },
        { "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#1-0", "1-0", 7 },
        { "1. f3 e5 2. g4 Qh4#0-1 3. e4", "0-1", 4 }, // nothing after the result is read
    };
    // clang-format on
    for (const Glued& c : cases) {
        PgnGame game;
        const auto err = ReadPgn(c.Text, game);
        ASSERT_FALSE(err) << c.Text << ": " << err->Message;
        EXPECT_EQ(game.Result, c.Result) << c.Text;
        EXPECT_EQ(game.Moves.size(), c.Moves) << c.Text;
    }
}

TEST(Pgn, ReadsOnlyTheFirstGameAndSkipsEscapeLines)
{
    PgnGame game;
    const auto err
        = ReadPgn("% a tool's note\n[Event \"A\"]\n\n1.e4 e5 *\n\n[Event \"B\"]\n\n1. d4 *", game);
    ASSERT_FALSE(err) << err->Message;
    EXPECT_EQ(game.Tag("Event"), "A");
    EXPECT_EQ(game.Moves, (std::vector<SanMove> { Move("e2e4"), Move("e7e5") }));
}

TEST(Pgn, TagValuesAreEscaped)
{
    PgnGame game;
    game.Start = InitialPosition();
    game.Tags = { { "Event", "The \"big\" one \\ two" } };
    const std::string text = WritePgn(game);
    EXPECT_NE(text.find("[Event \"The \\\"big\\\" one \\\\ two\"]"), std::string::npos);
    PgnGame read;
    ASSERT_FALSE(ReadPgn(text, read));
    EXPECT_EQ(read.Tag("Event"), "The \"big\" one \\ two");
    EXPECT_EQ(read.Tag("Site"), "?");
}

TEST(RecordedGame, GivesTheWholeRecordWithPromotionsAndResult)
{
    TChessGame g;
    SetFen(g, "8/1P5k/8/8/8/8/6p1/K7 w - - 0 1");
    g.SetPromotionPiece('n');
    Play(g, "b7b8");
    g.SetPromotionPiece('r');
    Play(g, "g2g1");
    g.MoveBack(); // the board may show any position: the whole record is the game
    const PgnGame game = RecordedGame(g);
    ASSERT_EQ(game.Moves.size(), 2u);
    EXPECT_EQ(game.Moves[0], Move("b7b8n"));
    EXPECT_EQ(game.Moves[1], Move("g2g1r"));
    EXPECT_EQ(game.Result, "*");
    EXPECT_NE(WritePgn(game).find("1. b8=N g1=R+ *"), std::string::npos) << WritePgn(game);
}

TEST(RecordedGame, ResultsFromTheRules)
{
    TChessGame mate;
    Play(mate, "f2f3 e7e5 g2g4 d8h4");
    EXPECT_EQ(RecordedGame(mate).Result, "0-1");
    TChessGame stalemate;
    SetFen(stalemate, "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1");
    Play(stalemate, "f1f7");
    EXPECT_EQ(RecordedGame(stalemate).Result, "1/2-1/2");
    TChessGame none;
    EXPECT_EQ(RecordedGame(none).Result, "*");
    EXPECT_EQ(WritePgn(RecordedGame(none)).substr(0, 16), "[Event \"?\"]\n[Sit");
}

TEST(RecordedGame, BlackToMoveStartKeepsItsNumbersAndNavigationStopsThere)
{
    TChessGame g;
    Play(g, "e2e4 e7e5"); // an earlier game leaves nothing in the new record
    SetFen(g, "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    EXPECT_EQ(ToFenWithCounters(g), "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    Play(g, "e8d7 e1d1");
    EXPECT_EQ(ToFenWithCounters(g), "8/3k4/8/8/8/8/4P3/3K4 b - - 9 31");
    Play(g, "d7e6 e2e4");
    EXPECT_EQ(ToFenWithCounters(g), "8/8/4k3/8/4P3/8/8/3K4 b - e3 0 32");

    std::vector<std::string> list;
    g.GetMoveList(list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], std::string(14, ' ') + "E8-D7");
    EXPECT_EQ(list[1], "2. E1-D1");

    const PgnGame game = RecordedGame(g);
    EXPECT_EQ(ToFen(game.Start), "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    EXPECT_NE(WritePgn(game).find("\n30... Kd7 31. Kd1 Ke6 32. e4 *\n"), std::string::npos);

    while (g.MoveBack()) { }
    EXPECT_FALSE(g.WhiteToMove());
    EXPECT_EQ(g.CurrentMove(), 1);
    EXPECT_EQ(ToFenWithCounters(g), "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    EXPECT_TRUE(g.MoveForward());
    EXPECT_EQ(ToFenWithCounters(g), "8/3k4/8/8/8/8/4P3/4K3 w - - 8 31");
}

TEST(RecordedGame, NewGameForgetsTheCounters)
{
    TChessGame g;
    SetFen(g, "4k3/8/8/8/8/8/4P3/4K3 w - - 7 30");
    g.NewGame();
    EXPECT_EQ(ToFenWithCounters(g), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_TRUE(IsInitialPosition(RecordedGame(g).Start));
    EXPECT_FALSE(g.GotoPosition(1, true)); // nothing recorded yet
    EXPECT_EQ(g.CastlingAllowed(), CastleSet::All());
}

} // namespace
