// Square arithmetic, the position text and its parse, the position fields and the reset.
#include "support/SeededRandom.h"
#include "support/TestBoards.h"

using namespace quorvane;
using namespace quorvane::test;

// Pins how squares are numbered and written, and how a position gets into a game and is read back.
// A placement text goes through SetPosition and is checked through Position() and the raw
// BoardChars(); a FEN goes through ParseFen or SetFen and comes back through ToFen. Within a test
// the steps often share one game, so a later expectation can depend on an earlier call and the
// order matters. Where LoggingGame is used, its counters show which calls stop, start or repaint.
TEST(SquareArithmetic, MakeSquareFileRankAndNames)
{
    struct Case {
        int File, Rank;
        Square Expected;
    };
    // File and rank must each be checked before the number is computed: file 0 on rank 5 would
    // otherwise give (8 - 5) * 8 + 0 = 24, which is H6, a real square.
    const Case cases[] = {
        { 1, 8, Square::A8 },
        { 8, 1, Square::H1 },
        { 5, 1, Square::E1 },
        { 3, 8, Square::C8 },
        { 0, 5, Square::None },
        { 9, 1, Square::None },
        { 3, 0, Square::None },
        { 1, 9, Square::None },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeSquare(c.File, c.Rank), c.Expected) << c.File << "," << c.Rank;

    EXPECT_EQ(Num(Square::A8), 1);
    EXPECT_EQ(Num(Square::E8), 5);
    EXPECT_EQ(Num(Square::A1), 57);
    EXPECT_EQ(Num(Square::H1), 64);
    EXPECT_EQ(SquareFile(Square::None), 0);
    for (int n = 1; n <= 64; ++n) {
        EXPECT_EQ(Num(MakeSquare(SquareFile(n), SquareRank(n))), n);
        // Numbers run along each rank from a8, so E2 is (8 - 2) * 8 + 5 = 53.
        EXPECT_EQ(n, (8 - SquareRank(n)) * 8 + SquareFile(n));
    }
    EXPECT_EQ(SquareName(Square::E2), "E2");
    EXPECT_EQ(SquareName(Square::A8), "A8");
}

TEST(SquareArithmetic, CoordinatesWrittenAndReadBack)
{
    EXPECT_EQ(SquareText(Square::E2), "e2");
    EXPECT_EQ(SquareText(Square::H8), "h8");
    EXPECT_EQ(SquareText(Square::None), "-");
    EXPECT_EQ(SquareName(Square::None), "--");
    for (int n = 1; n <= SquareCount; ++n) {
        const Square s = ToSquare(n);
        EXPECT_EQ(ParseSquare(SquareText(s)), s) << SquareText(s);
        EXPECT_EQ(ToLowerAscii(SquareName(s)[0]), SquareText(s)[0]);
    }
    // Only a lower-case file letter followed by a rank digit names a square.
    for (const char* text : { "", "e", "e22", "E2", "i1", "a0", "a9", "`1", "-", "--", "2e" })
        EXPECT_EQ(ParseSquare(text), Square::None) << '"' << text << '"';
}

TEST(SquareArithmetic, PieceColorOfLetters)
{
    // Upper case 'B' ... 'R' is white, lower case 'b' ... 'r' black, everything else empty.
    const std::pair<char, int> cases[] = { { 'K', 1 }, { 'P', 1 }, { 'B', 1 }, { 'R', 1 },
        { 'C', 1 }, { 'A', -1 }, { 'S', -1 }, { 'k', 0 }, { 'b', 0 }, { 'r', 0 }, { 'a', -1 },
        { 's', -1 }, { ' ', -1 }, { '_', -1 }, { '\0', -1 }, { '\xE9', -1 } };
    // The test is by letter range, not by piece: 'C' counts as white though no piece uses it,
    // while 'A' and 'S' lie just outside the ends. '\xE9' is negative where char is signed.
    for (auto [c, color] : cases)
        EXPECT_EQ(PieceColorOfLetter(c), color) << int(c);
}

TEST(PositionModel, StateAtCreationAndAfterReset)
{
    TChessGame g;
    EXPECT_EQ(g.Position(), StartPositionText);
    EXPECT_EQ(g.BoardChars()[0], '_');
    EXPECT_EQ(g.BoardChars()[65], '\0');
    EXPECT_TRUE(g.WhiteToMove());
    EXPECT_EQ(g.CurrentMove(), 1);
    EXPECT_EQ(g.EnPassant(), Square::None);
    EXPECT_EQ(g.CastlingAllowed().Bits(), 15);
    EXPECT_EQ(g.PromotionPiece(), 'q');
    EXPECT_EQ(g.LastMove(), 1);
    EXPECT_TRUE(g.LastWhiteToMove());

    // The reset leaves the promotion letter alone and the old entries stored beyond the end.
    Play(g, "e2e4 e7e5");
    g.SetPromotionPiece('n');
    g.SetCastlingAllowed(CastleSet(0));
    g.SetPosition("8");
    g.ResetGame();
    EXPECT_EQ(g.Position(), StartPositionText);
    // SetPosition left a blank at index 0, so the reset has to put the '_' back as well as the 64
    // squares.
    EXPECT_EQ(g.BoardChars()[0], '_');
    EXPECT_EQ(g.CastlingAllowed().Bits(), 15);
    EXPECT_EQ(g.PromotionPiece(), 'n');
    EXPECT_EQ(g.LastMove(), 1);
    EXPECT_TRUE(g.LastWhiteToMove());
    EXPECT_EQ(g.MoveHistory(1, false).OldSq, Square::E7);
    std::vector<std::string> list;
    // The list is empty although the e7e5 entry is still stored, so its length must follow the end
    // of the history and not what the entries hold.
    g.GetMoveList(list);
    EXPECT_TRUE(list.empty());
}

TEST(PositionModel, ParseTable)
{
    const std::string blank64(64, ' ');
    struct Case {
        std::string Text;
        std::string Expected;
    };
    std::string tenChars = "rnbqkbnrpp" + std::string(54, ' ');
    std::string xAtFive = StartPositionText;
    // String index 4 is square 5, E8. An unknown letter blanks its own square and does not shift
    // those after it.
    xAtFive[4] = 'x';
    std::string xResult = StartPositionText;
    xResult[4] = ' ';
    std::string initBlank = blank64;
    initBlank[1] = 'n'; // "init ": only the 'n' is a piece letter
    // The explicit length keeps the bytes after the NUL in the string; the parse must stop at the
    // NUL and drop "QK".
    std::string withNul = std::string("RNB\0QK", 6);
    std::string nulResult = "RNB" + std::string(61, ' ');
    // Each byte takes one square, whatever the encoding: the two bytes of the accented letter fill
    // squares 1 and 2, so 'K' lands on square 3 and 'k' on square 5.
    std::string nonAscii = "\xC3\xA9K\xFFk";
    std::string nonAsciiResult = blank64;
    nonAsciiResult[2] = 'K';
    nonAsciiResult[4] = 'k';
    std::string longText = std::string(StartPositionText) + std::string(5000, 'Q');

    const Case cases[] = {
        { "init", StartPositionText },
        { "INIT", StartPositionText },
        { "NewGame", StartPositionText },
        { "nEwGaMe", StartPositionText },
        { "init ", initBlank },
        { "", blank64 },
        { tenChars.substr(0, 10), tenChars },
        { xAtFive, xResult },
        { withNul, nulResult },
        { nonAscii, nonAsciiResult },
        { longText, StartPositionText },
        { std::string(3000, '\0'), blank64 },
    };
    for (const Case& c : cases) {
        TChessGame g;
        g.SetPosition(c.Text);
        EXPECT_EQ(g.Position(), c.Expected) << "text of length " << c.Text.size();
        EXPECT_EQ(g.Position().size(), 64u);
        EXPECT_EQ(g.BoardChars()[65], '\0');
        // After a parse index 0 is blank, also for "init" (the constant starts with '_' there).
        const bool start = c.Expected == StartPositionText && c.Text.size() < 64;
        // The keywords are shorter than 64 characters and leave '_' at index 0. The long text
        // yields the same 64 squares but is parsed letter by letter, so it leaves a blank there.
        EXPECT_EQ(g.BoardChars()[0], start ? '_' : ' ');
    }
}

TEST(PositionModel, ParseKeepsTheRestOfTheStateAndRepaints)
{
    LoggingGame g;
    Play(g, "e2e4");
    const int stops = g.StopCalls;
    g.SetPosition("k7");
    EXPECT_EQ(g.StopCalls, stops + 1);
    // Counted since the game was created, so playing e2e4 must not have asked for a repaint
    // either.
    EXPECT_EQ(g.RepaintCalls, 1);
    EXPECT_EQ(g.StartCalls, 0);
    EXPECT_FALSE(g.WhiteToMove());
    // Still the square passed over by e2e4, although the new board holds no pawn.
    EXPECT_EQ(g.EnPassant(), Square::E3);
    EXPECT_EQ(g.LastMove(), 1);
    EXPECT_FALSE(g.LastWhiteToMove());
}

TEST(PositionModel, SettersOfSideEnPassantAndMoveNumber)
{
    LoggingGame g;
    g.SetWhiteToMove(false);
    EXPECT_FALSE(g.WhiteToMove());
    EXPECT_EQ(g.StopCalls, 1);

    struct Case {
        Square Written;
        Square Expected;
        bool Stops;
    };
    // The rows run in order on one game. Only ranks 3 and 6 are accepted; a refused square, None
    // included, keeps the value of the last accepted row and stops nothing.
    const Case cases[] = {
        { Square::E3, Square::E3, true },
        { Square::E4, Square::E3, false },
        { Square::None, Square::E3, false },
        { Square::A6, Square::A6, true },
        { Square::H6, Square::H6, true },
        { Square::H7, Square::H6, false },
        { Square::A3, Square::A3, true },
        { Square::H1, Square::A3, false },
    };
    for (const Case& c : cases) {
        const int stops = g.StopCalls;
        g.SetEnPassant(c.Written);
        EXPECT_EQ(g.EnPassant(), c.Expected) << SquareName(c.Written);
        EXPECT_EQ(g.StopCalls, stops + (c.Stops ? 1 : 0));
    }
    g.SetEnPassant(static_cast<Square>(200)); // outside the enumeration entirely
    EXPECT_EQ(g.EnPassant(), Square::A3);

    g.SetCurrentMove(40);
    // No move has been played, so there is no move 40 to go to and the number stays at 1.
    EXPECT_EQ(g.CurrentMove(), 1);

    const int stops = g.StopCalls;
    g.SetCastlingAllowed(CastleSet(5));
    EXPECT_EQ(g.CastlingAllowed().Bits(), 5);
    // Unlike the side and en passant setters, this one does not stop anything.
    EXPECT_EQ(g.StopCalls, stops);
}

TEST(PositionModel, NewGameResetsAndRepaints)
{
    LoggingGame g;
    Play(g, "e2e4 e7e5");
    g.NewGame();
    EXPECT_EQ(g.Position(), StartPositionText);
    EXPECT_TRUE(g.WhiteToMove());
    EXPECT_EQ(g.EnPassant(), Square::None);
    EXPECT_EQ(g.RepaintCalls, 1);
    EXPECT_GE(g.StopCalls, 1);
}

TEST(Fen, ParsesAndRefusesClearly)
{
    FenPosition p;
    // ParseFen's result converts to true on failure, so false here means the text was accepted and
    // p may be read.
    ASSERT_FALSE(ParseFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQq e3 0 1", p));
    EXPECT_FALSE(p.WhiteToMove);
    // The bits are K 1, Q 2, k 4 and q 8; "KQq" lacks only the 4.
    EXPECT_EQ(p.Castling.Bits(), 1 | 2 | 8);
    EXPECT_EQ(p.EnPassant, Square::E3);
    EXPECT_EQ(p.PositionText.size(), 64u);

    // These cover missing fields, a rank of nine pawns, an unknown piece, side or castling letter,
    // an en passant square on rank 4, counters that are not numbers, and nine ranks.
    const char* bad[] = { "", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP",
        "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX", "8/8/8/8/8/8/8/8 x", "8/8/8/8/8/8/8/8 w KX",
        "8/8/8/8/8/8/8/8 w - e4", "8/8/8/8/8/8/8/8 w - - a b", "8/8/8/8/8/8/8/8/8" };
    for (const char* fen : bad)
        EXPECT_TRUE(ParseFen(fen, p)) << fen;

    TChessGame g;
    // Black to move, partial castling rights and an en passant square differ from a new game's
    // values, so a field lost on the way in or out would show. The pawn on b4 can really take on
    // a3.
    SetFen(g, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b Kq a3 0 1");
    EXPECT_EQ(ToFen(g), "r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b Kq a3 0 1");
}

TEST(PositionModel, AnyBytesParseToAValidBoard)
{
    SeededRandom random { 99 };
    TChessGame g;
    for (int i = 0; i < 500; ++i) {
        // Lengths from 0 to 199 reach both sides of the 64 squares, so short and overlong texts
        // can both occur.
        std::string text(size_t(random.State % 200), '\0');
        for (char& c : text)
            c = char(random.Step() >> 56);
        g.SetPosition(text);
        ASSERT_EQ(g.Position().size(), 64u);
        EXPECT_EQ(g.BoardChars()[65], '\0');
        // Whatever it holds, the rules answer without trouble.
        g.HasLegalMove();
        // The result is ignored: the call only has to return, even when no white king stands on
        // E1.
        g.WhiteKingAttacked(Square::E1, Square::E1);
    }
}
