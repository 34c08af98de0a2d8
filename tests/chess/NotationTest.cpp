// SAN, PGN and FEN with counters: published games and positions, the lenient forms people type,
// the errors, and what the board's record gives back.
#include "chess/Pgn.h"
#include "support/TestBoards.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Parses a FEN for the tests that need a position. The check is EXPECT rather than ASSERT because
// ASSERT returns without a value and so compiles only in void functions. On a bad FEN the failure
// is recorded with the text, and the caller goes on with whatever p holds.
FenPosition Fen(const std::string& text)
{
    FenPosition p;
    const auto err = ParseFen(text, p);
    EXPECT_FALSE(err) << text;
    return p;
}

// Builds the expected move from coordinate text: "a7a8q" gives a7, a8 and 'q', while "e2e4" has no
// fifth character and gives char(0). The letter is taken as it stands, so tables must write it in
// lower case to equal what ReadSan returns. Text shorter than two characters makes the second
// substr throw std::out_of_range, so an empty string must never get here.
SanMove Move(const std::string& uci)
{
    return { Sq(uci.substr(0, 2)), Sq(uci.substr(2, 2)), uci.size() > 4 ? uci[4] : char(0) };
}

// White to move with all four castling rights and plenty of captures, so one position serves many
// rows. It has four fields and no counters, while some rows below give all six; ParseFen has to
// take both forms.
constexpr const char* Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// One move in two notations, checked in both directions. Name becomes part of the GoogleTest test
// name, so it must be unique within its table and made of letters and digits.
struct SanCase {
    const char* Name;
    const char* Fen;
    const char* Uci;
    const char* San;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as SanCase. Without it a failing row would be shown as the raw bytes of its pointers
// instead of its name.
void PrintTo(const SanCase& c, std::ostream* os) { *os << c.Name; }

// The body is empty because the class only ties TEST_P to its INSTANTIATE_TEST_SUITE_P through the
// class name. Each table has a class of its own, since the row type is part of it.
class SanWriting : public ::testing::TestWithParam<SanCase> { };

// The writer must give exactly the shortest unambiguous text. With queens on e4, h4 and h1 that
// all reach e1, the one on h4 shares its rank with one and its file with the other, so neither
// "Qhe1" nor "Q4e1" would do and "Qh4e1" is expected. With rooks on a1 and a5 the file says
// nothing, hence "R1a3".
TEST_P(SanWriting, WritesTheMoveAndReadsItBack)
{
    const FenPosition p = Fen(GetParam().Fen);
    const SanMove m = Move(GetParam().Uci);
    EXPECT_EQ(WriteSan(p, m), GetParam().San);
    SanMove read;
    const auto err = ReadSan(p, GetParam().San, read);
    // The streamed part is evaluated only when the assertion fails, that is when err is set, so
    // err->Message is not touched on success. ASSERT also stops the test before the unread move is
    // compared.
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

// Text here is often not what WriteSan would produce, so these rows are checked in the reading
// direction only. One move may appear under several spellings, such as "Nxb5", "Nc3b5" and
// "Nc3xb5" for c3b5.
struct ReadCase {
    const char* Name;
    const char* Fen;
    const char* Text;
    const char* Uci; // empty: the text must be refused
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.Name; }

class SanReading : public ::testing::TestWithParam<ReadCase> { };

// Reads one spelling and compares the move, promotion letter included. That is how the default
// shows: plain "a8" by a pawn on a7 is expected as a7a8q, a queen, while "a8N" gives a7a8n.
TEST_P(SanReading, TakesWhatPeopleWriteAndRefusesTheRest)
{
    SanMove m;
    const auto err = ReadSan(Fen(GetParam().Fen), GetParam().Text, m);
    // The empty case has to be sorted out before Move is called, because Move throws on an empty
    // string.
    if (std::string(GetParam().Uci).empty()) {
        // The squares are printed only if the text was wrongly accepted, and then they show which
        // move it was taken for.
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
    { "EnPassantMarked",       "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6ep", "e5d6" },
    { "EnPassantMarkedWithDots", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "exd6e.p.", "e5d6" },
    { "Figurine",              StartFen, "\u2658f3", "g1f3" },
    { "FigurineOfBlack",       Kiwipete, "\u265Exb5", "c3b5" },
    { "LongFormWrongLetter",   StartFen, "Bg1f3", "" },
    { "LongFormEmptySquare",   StartFen, "e3e4", "" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notation, SanReading, ::testing::ValuesIn(ReadCases),
    [](const auto& info) { return std::string(info.param.Name); });

// Each message begins with the player's own text in quotes, so Text and Says have to be changed
// together.
struct RefusalCase {
    const char* Name;
    const char* Fen;
    const char* Text;
    const char* Says; // the whole message
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Name; }

class SanRefusal : public ::testing::TestWithParam<RefusalCase> { };

// Refusals are told apart by cause. "e5" for White in the initial position is answered as Black's
// move, not as an impossible pawn move, and an ambiguous "Nd2" is answered with the spellings that
// would work, Nbd2 and Nfd2.
TEST_P(SanRefusal, SaysWhatIsWrongInAPlayersWords)
{
    SanMove m;
    const auto err = ReadSan(Fen(GetParam().Fen), GetParam().Text, m);
    // This must be ASSERT: the next check dereferences err, which would be empty if the text had
    // been accepted.
    ASSERT_TRUE(err) << "taken as " << SquareText(m.From) << SquareText(m.To);
    // The comparison covers the full text, so any change of wording in the reader has to be made
    // in RefusalCases too. PgnErrors below looks only for a fragment.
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

// Takes the game through every stage: reading, judging the result, playing it on a board, writing
// it and reading it again. The added comment, NAG and variation must leave no trace in the moves
// or the written text.
TEST(Pgn, ReadsAPublishedGameAndWritesItBackInExportForm)
{
    PgnGame game;
    const auto err = ReadPgn(OperaGame, game);
    ASSERT_FALSE(err) << err->Message;
    // Seventeen moves by White and sixteen by Black. If the variation at move 8 were read into the
    // main line, its four half-moves would be counted as well.
    ASSERT_EQ(game.Moves.size(), 33u);
    EXPECT_EQ(game.Result, "1-0");
    EXPECT_EQ(game.Tag("White"), "Paul Morphy");
    EXPECT_EQ(game.Tag("Opening"), "Philidor Defence");
    // This result is worked out from the moves, which end in mate, and not from the Result tag, so
    // it checks the two against each other.
    EXPECT_EQ(ResultOfMoves(game.Start, game.Moves), "1-0");

    TChessGame board;
    // A false value means no error, as with ReadPgn. The moves now go through TChessGame, so the
    // board's rules have to agree with those of the reader.
    ASSERT_FALSE(PlayPgnGame(board, game));
    // The counters follow from the last moves: 16... Nxb8 is a capture and sets the half-move
    // clock to 0, and the quiet 17. Rd8# makes it 1. The move number stays 17 because Black has
    // not replied.
    EXPECT_EQ(ToFenWithCounters(board), "1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5 b k - 1 17");

    // The source has "8... c6" because a variation stood before Black's move. With the variation
    // gone, the writer gives "8. Nc3 c6" with no second number, and it breaks the lines afresh.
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

// The numbering has to come from the FEN tag, not from 1. The position has Black to move at move
// 40, so the first move is Black's and the text opens with "40...".
TEST(Pgn, StartsFromAFenTagWithBlackToMove)
{
    PgnGame game;
    const auto err = ReadPgn("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 3 40\"]\n\n"
                             "40... Kd7 41. e4 Ke6 *",
        game);
    ASSERT_FALSE(err) << err->Message;
    ASSERT_EQ(game.Moves.size(), 3u);
    // After 40... Kd7 the clock goes from 3 to 4 and the move number from 40 to 41; then e4, a
    // pawn move, sets the clock back to 0. The en passant square e3 is written although no black
    // pawn stands ready to capture there.
    EXPECT_EQ(ToFen(PositionAfter(PositionAfter(game.Start, game.Moves[0]), game.Moves[1])),
        "8/3k4/8/8/4P3/8/8/4K3 b - e3 0 41");
    const std::string text = WritePgn(game);
    EXPECT_NE(
        text.find("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 3 40\"]\n"), std::string::npos)
        << text;
    // The newline before "40..." pins the movetext to the start of a line, and the one after "*"
    // pins the end of the text's last line.
    EXPECT_NE(text.find("\n40... Kd7 41. e4 Ke6 *\n"), std::string::npos) << text;
}

// Why is a fragment, so the rest of a message may change freely. What it does fix is the place:
// "move 2." stands for White's move and "move 2..." for Black's.
struct BadPgn {
    const char* Name;
    const char* Text;
    const char* Why; // a part of the message
};

void PrintTo(const BadPgn& c, std::ostream* os) { *os << c.Name; }

class PgnErrors : public ::testing::TestWithParam<BadPgn> { };

// ASSERT guards the dereference of err on the next line. On a mismatch the full message is
// printed, which shows what the reader said instead.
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

// Moves must describe the same seven half-moves as WriterSan from the position in WriterTags. The
// test puts the tags in front, so a row must not bring its own.
struct WriterCase {
    const char* Name;
    const char* Moves; // the movetext after the tags
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.Name; }

class PgnWriters : public ::testing::TestWithParam<WriterCase> { };

// Castling, a promotion with check, a capture, an under-promotion and a draw.
constexpr const char* WriterTags
    = "[Event \"T\"]\n[SetUp \"1\"]\n[FEN \"4k3/1P6/8/8/8/8/p7/4K2R w K - 0 1\"]\n\n";
// The yardstick for all rows of WriterCases. A change here, or in the FEN above it, means
// rewriting every row in its own notation.
constexpr const char* WriterSan = "1. O-O a1=Q+ 2. Kg2 Kd7 3. b8=N+ Kc7 4. Rxa1 1/2-1/2";

} // namespace

// Both texts are read by ReadPgn and the move lists compared, so a row passes only if its notation
// leads to the same squares and promotion pieces as the SAN.
TEST_P(PgnWriters, ReadAsTheSameGame)
{
    PgnGame reference, game;
    ASSERT_FALSE(ReadPgn(std::string(WriterTags) + WriterSan, reference));
    // Guards the yardstick itself: four moves by White and three by Black. Without this, a reader
    // that stopped early in both texts could still find them equal.
    ASSERT_EQ(reference.Moves.size(), 7u);
    const auto err = ReadPgn(std::string(WriterTags) + GetParam().Moves, game);
    ASSERT_FALSE(err) << err->Message;
    // Squares and result together show where glued text was cut. In "Rxa11/2-1/2" the first 1 is
    // the rank of a1 and the rest is the draw; in "3.b8=N+ 3...Kc7" the repeated number must not
    // count as a move.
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
    { "NumbersGlued",           "1.O-O a1=Q+ 2.Kg2 Kd7 3.b8=N+ 3...Kc7 4.Rxa1 1/2-1/2" },
    { "Figurines",              "1. O-O a1=\u265B+ 2. \u2654g2 \u265Ad7 3. b8=\u2658+ \u265Ac7 4. \u2656xa1 1/2-1/2" },
    { "ClockComments",          "1. O-O {[%clk 0:04:58]} 1... a1=Q+ {[%clk 0:05:00]} 2. Kg2 { [%clk 0:04:57] } Kd7 {[%clk 1:02:03.4]} 3. b8=N+ Kc7 4. Rxa1 1/2-1/2" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notation, PgnWriters, ::testing::ValuesIn(WriterCases),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

// One engine game as a chess GUI saved it (with its comments and adjudication), and its moves as
// a PGN converter wrote them in enhanced long algebraic notation (en passant marked "ep") and in
// engine notation.
constexpr const char* GuiSavedGame = R"([Event "Computer Chess Game"]
[Site "?"]
[Date "2027.01.04"]
[Round "1"]
[White "Quorvane"]
[Black "Stockfish 15.1"]
[Result "0-1"]
[TimeControl "40/10"]
[Annotator "1. +0.25   1... -0.41"]

1. e4 {+0.25/7} e5 {-0.41/22 1.2} 2. Nf3 {+0.03/6 0.2} Nc6 {-0.33/20 0.1}
3. Bb5 {+0.09/6 0.2} Nf6 {-0.25/18 0.1} 4. d3 {+0.18/6 0.2} Bc5
{-0.05/15 0.1} 5. Bg5 {+0.27/5 0.2} h6 {+0.01/18 0.7} 6. Bxf6 {+0.38/6 0.2}
Qxf6 {+0.71/16 0.1} 7. Nc3 {+0.38/5 0.2} Nd4 {+0.77/16 0.2} 8. Nd5
{+0.31/6 0.2} Qd8 {+0.70/20 0.4} 9. Nxd4 {+0.55/6 0.2} exd4 {+0.58/15 0.1}
10. Qh5 {+0.51/5 0.2} c6 {+2.75/17 0.2} 11. Qe5+ {-0.61/5 0.2} Kf8
{+2.98/18 0.1} 12. Qc7 {-1.19/5 0.2} Be7 {+3.83/17 0.2} 13. Qxd8+
{-1.62/6 0.2} Bxd8 {+3.87/19 0.2} 14. Bc4 {-1.56/6 0.2} b5 {+3.95/20 0.2}
15. Bxb5 {-1.01/7 0.2} cxd5 {+3.99/18 0.3} 16. exd5 {-0.48/7 0.2} Rb8
{+4.03/19 0.3} 17. a4 {-0.50/7 0.2} g6 {+3.97/17 0.1} 18. O-O {-0.16/6 0.2}
a6 {+4.05/19 0.1} 19. Bxa6 {+1.67/8 0.2} Bxa6 {+5.83/18 0.2} 20. Rab1
{+1.26/7 0.2} Ba5 {+5.87/20 0.4} 21. f4 {+1.44/7 0.2} Kg7 {+6.00/18 0.2}
22. f5 {+1.65/7 0.2} g5 {+6.11/17 0.1} 23. h4 {+1.75/6 0.2} Bb4
{+6.00/18 0.3} 24. hxg5 {+1.67/6 0.2} hxg5 {+6.14/19 0.3} 25. Rf2
{+0.78/6 0.2} Kf6 {+6.19/20 0.6} 26. b3 {+0.48/7 0.2} Bb7 {+6.42/17 0.4}
27. Ra1 {+0.40/6 0.3} Bxd5 {+7.00/16 0.2} 28. Rb1 {-0.70/6 0.3} Bd6
{+8.60/18 0.5} 29. Re2 {-2.45/6 0.3} Bg3 {+9.82/18 0.1} 30. Re4
{-2.38/6 0.3} Rh2 {+10.73/18 0.1} 31. Rd1 {-3.58/7 0.3} Rbh8
{+12.86/18 0.6} 32. Kf1 {-3.81/7 0.3} Rc8 {+14.04/18 0.1} 33. c4
{-6.02/7 0.3} dxc3 {+14.38/17 0.1} 34. Ke2 {-7.34/7 0.3} c2
{+1000.13/27 0.2} 35. Rc1 {-9.10/7 0.3} Bxe4 {+1000.08/37 0.1} 36. dxe4
{-11.04/8 0.3} Bf4 {+1000.07/47 0.1} 37. Re1 {-11.14/7 0.4} c1=Q
{+1000.06/38 0.2} 38. Rxc1 {-15.74/8 0.1} Rxc1 {+1000.05/45 0.1} 39. Kf3
{-1000.04/8 0.6} Rc2 {+1000.04/97 0.2} 40. b4 {-1000.03/8 0.5} Rcxg2
{+1000.03/245 0.1} 41. e5+ {-1000.02/8 0.1} Kxe5 {+1000.02/245 0.1} 42. b5
{-1000.01/8 0.1} g4# {+1000.01/245 0.1}
{Xboard adjudication: Checkmate} 0-1)";

// Neither text has any tags, so the result can come only from the end of the movetext, and the
// start has to be the initial position. The second has no move numbers either. Captures are
// unmarked in both: "Bg5f6" stands for Bxf6.
constexpr const char* ConvertedMoves[] = {
    R"(1. e2e4 e7e5 2. Ng1f3 Nb8c6 3. Bf1b5 Ng8f6 4. d2d3 Bf8c5 5. Bc1g5 h7h6 6.
Bg5f6 Qd8f6 7. Nb1c3 Nc6d4 8. Nc3d5 Qf6d8 9. Nf3d4 e5d4 10. Qd1h5 c7c6 11.
Qh5e5+ Ke8f8 12. Qe5c7 Bc5e7 13. Qc7d8+ Be7d8 14. Bb5c4 b7b5 15. Bc4b5 c6d5
16. e4d5 Ra8b8 17. a2a4 g7g6 18. e1g1 a7a6 19. Bb5a6 Bc8a6 20. Ra1b1 Bd8a5
21. f2f4 Kf8g7 22. f4f5 g6g5 23. h2h4 Ba5b4 24. h4g5 h6g5 25. Rf1f2 Kg7f6
26. b2b3 Ba6b7 27. Rb1a1 Bb7d5 28. Ra1b1 Bb4d6 29. Rf2e2 Bd6g3 30. Re2e4
Rh8h2 31. Rb1d1 Rb8h8 32. Kg1f1 Rh8c8 33. c2c4 d4c3ep 34. Kf1e2 c3c2 35.
Rd1c1 Bd5e4 36. d3e4 Bg3f4 37. Rc1e1 c2c1Q 38. Re1c1 Rc8c1 39. Ke2f3 Rc1c2
40. b3b4 Rc2g2 41. e4e5+ Kf6e5 42. b4b5 g5g4# 0-1)",
    R"(e2e4 e7e5 g1f3 b8c6 f1b5 g8f6 d2d3 f8c5 c1g5 h7h6 g5f6 d8f6 b1c3 c6d4 c3d5 f6d8 f3d4 e5d4
d1h5 c7c6 h5e5 e8f8 e5c7 c5e7 c7d8 e7d8 b5c4 b7b5 c4b5 c6d5 e4d5 a8b8 a2a4 g7g6 e1g1 a7a6
b5a6 c8a6 a1b1 d8a5 f2f4 f8g7 f4f5 g6g5 h2h4 a5b4 h4g5 h6g5 f1f2 g7f6 b2b3 a6b7 b1a1 b7d5
a1b1 b4d6 f2e2 d6g3 e2e4 h8h2 b1d1 b8h8 g1f1 h8c8 c2c4 d4c3 f1e2 c3c2 d1c1 d5e4 d3e4 g3f4
c1e1 c2c1Q e1c1 c8c1 e2f3 c1c2 b3b4 c2g2 e4e5 f6e5 b4b5 g5g4 0-1)",
};

} // namespace

// The three texts share no notation, yet must give equal move lists. The saved one carries numbers
// that could pass for movetext, in its comments and in the Annotator tag "1. +0.25   1... -0.41",
// and none of them may be taken for moves.
TEST(Pgn, ReadsOneGameAsAGuiSavedItAndAsAConverterWroteIt)
{
    PgnGame saved;
    const auto err = ReadPgn(GuiSavedGame, saved);
    ASSERT_FALSE(err) << err->Message;
    // Forty-two moves by each side, ending with 42... g4#.
    EXPECT_EQ(saved.Moves.size(), 84u);
    EXPECT_EQ(saved.Result, "0-1");
    EXPECT_EQ(saved.Tag("TimeControl"), "40/10");
    // Worked out from the final position, where White is mated, so it does not depend on the tag
    // or on the adjudication comment.
    EXPECT_EQ(ResultOfMoves(saved.Start, saved.Moves), "0-1");
    for (const char* moves : ConvertedMoves) {
        PgnGame converted;
        const auto error = ReadPgn(moves, converted);
        ASSERT_FALSE(error) << error->Message;
        // Equality covers the promotion piece as well, so "c1=Q" and "c2c1Q" have to be stored
        // with the same letter.
        EXPECT_EQ(converted.Moves, saved.Moves) << moves;
        EXPECT_EQ(converted.Result, "0-1");
    }
}

// The moves are counted in half-moves. "Qxf7#1-0" must be split after the mate mark and give
// seven, four by White and three by Black. An "e.p." standing apart belongs to the capture before
// it, so that text gives five and not an error.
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
        // En passant marked, glued or apart.
        { "1. e4 a6 2. e5 d5 3. exd6e.p. *", "*", 5 },
        { "1. e4 a6 2. e5 d5 3. exd6 e.p. *", "*", 5 },
    };
    // clang-format on
    for (const Glued& c : cases) {
        // A new object for each row keeps moves and result of one text from showing up in the
        // next.
        PgnGame game;
        const auto err = ReadPgn(c.Text, game);
        ASSERT_FALSE(err) << c.Text << ": " << err->Message;
        EXPECT_EQ(game.Result, c.Result) << c.Text;
        EXPECT_EQ(game.Moves.size(), c.Moves) << c.Text;
    }
}

// The line starting with "%" is skipped even though it comes before the first tag. Reading ends at
// the first "*"; had the reader gone on, Event would be at risk of becoming "B" and d2d4 of
// joining the moves.
TEST(Pgn, ReadsOnlyTheFirstGameAndSkipsEscapeLines)
{
    PgnGame game;
    const auto err
        = ReadPgn("% a tool's note\n[Event \"A\"]\n\n1.e4 e5 *\n\n[Event \"B\"]\n\n1. d4 *", game);
    ASSERT_FALSE(err) << err->Message;
    EXPECT_EQ(game.Tag("Event"), "A");
    EXPECT_EQ(game.Moves, (std::vector<SanMove> { Move("e2e4"), Move("e7e5") }));
}

// Comments run parallel to Moves, one entry per half-move. An empty entry writes no braces, and
// the list may be shorter than the moves: here four entries serve five half-moves and 3. Bb5
// simply gets none.
TEST(Pgn, WritesEachMovesCommentAndNumbersBlacksMoveAfterOne)
{
    PgnGame game;
    ASSERT_FALSE(ReadPgn("[Event \"T\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 *", game));
    ASSERT_TRUE(game.Comments.empty()); // the reader keeps none
    // White's first move, both of the second, none after, and one with braces in it.
    game.Comments = { "[%clk 0:05:03]", "", "[%clk 0:04:55]", "a {b} c" };
    const std::string text = WritePgn(game);
    // A comment after White's move separates it from Black's reply, which is then numbered "1..."
    // so that it can be placed. The inner braces of "a {b} c" are dropped because a "}" inside
    // would end the comment early.
    EXPECT_NE(text.find("\n1. e4 {[%clk 0:05:03]} 1... e5 2. Nf3 {[%clk 0:04:55]} 2... Nc6 {a b c} "
                        "3. Bb5 *\n"),
        std::string::npos)
        << text;
    PgnGame again;
    ASSERT_FALSE(ReadPgn(text, again));
    EXPECT_EQ(again.Moves, game.Moves);

    // Lines stay within 80 characters, a comment kept whole.
    game.Comments.assign(game.Moves.size(), "[%clk 0:05:00]");
    const std::string full = WritePgn(game);
    // Walks over the text newline by newline: at is the start of a line, end its newline, and end
    // - at the length without the newline. The tag lines are measured too.
    for (size_t at = 0, end; (end = full.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_LE(end - at, 80u) << full.substr(at, end - at);
}

// A quote inside a value would end it early, so it is written as \" and a backslash as \\. Reading
// the text back must undo both and give the original value.
TEST(Pgn, TagValuesAreEscaped)
{
    PgnGame game;
    // This game is built by hand and not read, so its start position has to be set here.
    game.Start = InitialPosition();
    game.Tags = { { "Event", "The \"big\" one \\ two" } };
    const std::string text = WritePgn(game);
    EXPECT_NE(text.find("[Event \"The \\\"big\\\" one \\\\ two\"]"), std::string::npos);
    PgnGame read;
    ASSERT_FALSE(ReadPgn(text, read));
    EXPECT_EQ(read.Tag("Event"), "The \"big\" one \\ two");
    // Site was not among the tags given, and it reads back as "?". The text also has no moves,
    // which ReadPgn accepts here because there is a tag, unlike the blank text in BadPgns.
    EXPECT_EQ(read.Tag("Site"), "?");
}

// The board's moves carry no promotion letter, so the piece chosen at the time of each move must
// be kept in the record. Otherwise the later 'r' would also turn White's knight into a rook.
TEST(RecordedGame, GivesTheWholeRecordWithPromotionsAndResult)
{
    TChessGame g;
    SetFen(g, "8/1P5k/8/8/8/8/6p1/K7 w - - 0 1");
    // Has to come before the move, because Play gets only "b7b8" with no piece letter. The letter
    // is in lower case for either side.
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
    // Black's rook on g1 attacks the king on a1 along the empty first rank, hence the "+". The
    // knight on b8 does not reach h7 and gets no mark.
    EXPECT_NE(WritePgn(game).find("1. b8=N g1=R+ *"), std::string::npos) << WritePgn(game);
}

// No result is handed in: RecordedGame finds it from the position reached. After Qf7 the king on
// h8 is not attacked but has no square left, which is stalemate and a draw. A record without moves
// is an unfinished game, "*".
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
    // Sixteen characters are the twelve of the Event line with its newline and the first four of
    // the Site line. This shows that a game without tags still gets them, in this order and with
    // "?" as value.
    EXPECT_EQ(WritePgn(RecordedGame(none)).substr(0, 16), "[Event \"?\"]\n[Sit");
}

// Two numberings are in play. The record and CurrentMove count from 1 at the set position, while
// the FEN and the PGN continue from the move number in the FEN, here 30.
TEST(RecordedGame, BlackToMoveStartKeepsItsNumbersAndNavigationStopsThere)
{
    TChessGame g;
    Play(g, "e2e4 e7e5"); // an earlier game leaves nothing in the new record
    SetFen(g, "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    EXPECT_EQ(ToFenWithCounters(g), "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    Play(g, "e8d7 e1d1");
    // Two king moves take the clock from 7 to 9. The move number rises only after Black's move, so
    // it is 31 after e8d7 and stays 31 after e1d1.
    EXPECT_EQ(ToFenWithCounters(g), "8/3k4/8/8/8/8/4P3/3K4 b - - 9 31");
    Play(g, "d7e6 e2e4");
    // Black's d7e6 makes the move number 32, and the pawn move e2e4 then resets the clock and
    // leaves e3 as the en passant square.
    EXPECT_EQ(ToFenWithCounters(g), "8/8/4k3/8/4P3/8/8/3K4 b - e3 0 32");

    std::vector<std::string> list;
    g.GetMoveList(list);
    ASSERT_EQ(list.size(), 4u);
    // Black's opening move gets the indent of the right-hand column and no number, and White's
    // first move is "2." because the record counts from 1. The PGN below calls the same two moves
    // 30... and 31.
    EXPECT_EQ(list[0], std::string(14, ' ') + "E8-D7");
    EXPECT_EQ(list[1], "2. E1-D1");

    const PgnGame game = RecordedGame(g);
    EXPECT_EQ(ToFen(game.Start), "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    EXPECT_NE(WritePgn(game).find("\n30... Kd7 31. Kd1 Ke6 32. e4 *\n"), std::string::npos);

    // MoveBack returns false at the first entry, which ends the loop. That entry has Black to
    // move, so stepping must not go on to a White entry of move 1, which this record does not
    // have.
    while (g.MoveBack()) { }
    EXPECT_FALSE(g.WhiteToMove());
    EXPECT_EQ(g.CurrentMove(), 1);
    EXPECT_EQ(ToFenWithCounters(g), "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    EXPECT_TRUE(g.MoveForward());
    // Stepping has to bring back the counters along with the pieces: one half-move on from 7 30 is
    // 8 31, as when the move was first played.
    EXPECT_EQ(ToFenWithCounters(g), "8/3k4/8/8/8/8/4P3/4K3 w - - 8 31");
}

// The position set first differs from the initial one in its counters and also in having no
// castling rights, so anything left over from it would show in the checks below.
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

// ---- The move list in standard notation ------------------------------------------------------

struct SanListCase {
    // The rows hold strings built with Indent, so this table is initialized at run time, not at
    // compile time.
    const char* Name;
    const char* Fen; // nullptr: the initial position
    const char* Moves;
    std::vector<std::string> Lines;
};

void PrintTo(const SanListCase& c, std::ostream* os) { *os << c.Name; }

class SanMoveList : public ::testing::TestWithParam<SanListCase> { };

// Twelve spaces, where the squares' list from GetMoveList uses fourteen. It must stay defined
// above SanListCases: within one source file such objects are initialized in order of definition,
// and the rows already use it.
const std::string Indent(12, ' ');

// Since the board is stepped back before the list is made, the "#" of a mating move can come only
// from the record and not from the position on show. The numbers follow the FEN, "30... Kd7", as
// in the PGN and unlike the squares' list.
TEST_P(SanMoveList, ListsEveryHalfMoveWithItsMarks)
{
    TChessGame g;
    // SetFen is skipped for a null Fen, which leaves the new game in its initial position.
    if (GetParam().Fen) SetFen(g, GetParam().Fen);
    Play(g, GetParam().Moves);
    std::vector<std::string> squares;
    g.GetMoveList(squares);
    // The board may show any position: the whole record is listed, line for line with the
    // squares' list.
    g.MoveBack();
    std::vector<std::string> lines;
    GetSanMoveList(g, lines);
    EXPECT_EQ(lines, GetParam().Lines);
    // Equal sizes matter to code that uses an index in one list for the other. With no moves both
    // are empty, and the MoveBack above simply returns false.
    EXPECT_EQ(lines.size(), squares.size());
}

// clang-format off
const SanListCase SanListCases[] = {
    { "OpeningMoves", nullptr, "e2e4 e7e5 g1f3", { "1. e4", Indent + "e5", "2. Nf3" } },
    { "Check", nullptr, "e2e4 f7f6 d1h5", { "1. e4", Indent + "f6", "2. Qh5+" } },
    { "Mate", nullptr, "f2f3 e7e5 g2g4 d8h4", { "1. f3", Indent + "e5", "2. g4", Indent + "Qh4#" } },
    { "BothCastlings", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1 e8c8", { "1. O-O", Indent + "O-O-O" } },
    { "PromotionThatMates", "7k/4P3/8/8/8/8/8/1B4RK w - - 0 1", "e7e8", { "1. e8=Q#" } },
    { "EnPassant", nullptr, "e2e4 a7a6 e4e5 d7d5 e5d6",
        { "1. e4", Indent + "a6", "2. e5", Indent + "d5", "3. exd6" } },
    { "BlackBeginsLateInAGame", "4k3/8/8/8/8/8/4P3/4K3 b - - 7 30", "e8d7 e1d1 d7e6",
        { "30... Kd7", "31. Kd1", Indent + "Ke6" } },
    { "NoMoveNoLine", nullptr, "", {} },
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Notation, SanMoveList, ::testing::ValuesIn(SanListCases),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
