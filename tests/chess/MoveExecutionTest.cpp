// ExecuteMove: the board changes, the rights and en passant square, and the order of events.
#include "support/TestBoards.h"

#include <functional>

using namespace quorvane;
using namespace quorvane::test;
using Log = std::vector<std::string>;

namespace {

// One row of the event table: the test loads Fen into a fresh LoggingGame, plays Move and compares
// the whole log with Expected. The list has to name the events in full and in order, since an
// extra, missing or swapped one fails the row.
struct EventCase {
    const char* What;
    const char* Fen;
    const char* Move;
    char PromoteTo; // what the promotion handler writes, 0 for nothing
    Log Expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// EventCase; without it a failing row is reported as a dump of its bytes instead of its name.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.What; }

// The letter after Capture is the piece taken, the one after Promotion the piece offered before
// the handler answers. That is why the knight row still logs q: the handler then writes 'n', king
// and knight against king cannot mate, and NoMatingMaterial and Draw follow. Where stalemate and
// missing material meet in one move, both findings are logged but Draw comes once.
const EventCase EventCases[] = {
    { "white promotion", "8/4P3/8/8/8/8/8/k3K3 w - -", "e7e8", 0,
        { "LegalMove E7-E8", "Promotion E7-E8 q", "Paint" } },
    { "promotion to a knight leaves no mating material", "8/4P3/8/8/8/8/8/k3K3 w - -", "e7e8", 'n',
        { "LegalMove E7-E8", "Promotion E7-E8 q", "NoMatingMaterial", "Draw", "Paint" } },
    { "capture that promotes and checks", "1r5k/P7/8/8/8/8/8/K7 w - -", "a7b8", 0,
        { "LegalMove A7-B8", "Capture A7-B8 r", "Promotion A7-B8 q", "Check A7-B8", "Paint" } },
    { "en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", 0,
        { "LegalMove E5-D6", "Capture E5-D6 p", "Paint" } },
    { "black en passant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3", "e4d3", 0,
        { "LegalMove E4-D3", "Capture E4-D3 P", "Paint" } },
    { "castling", "4k3/8/8/8/8/8/8/R3K2R w KQ -", "e1g1", 0,
        { "LegalMove E1-G1", "Castle E1-G1", "Paint" } },
    { "castling that gives check along the f-file", "5k2/8/8/8/8/8/8/4K2R w K -", "e1g1", 0,
        { "LegalMove E1-G1", "Castle E1-G1", "Check E1-G1", "Paint" } },
    { "check", "4k3/8/8/8/8/8/8/R3K3 w - -", "a1a8", 0,
        { "LegalMove A1-A8", "Check A1-A8", "Paint" } },
    { "mate", "7k/8/6K1/8/8/8/8/Q7 w - -", "a1a8", 0,
        { "LegalMove A1-A8", "Check A1-A8", "Mate A1-A8", "Paint" } },
    { "stalemate", "7k/8/5QK1/8/8/8/8/8 w - -", "f6f7", 0,
        { "LegalMove F6-F7", "StaleMate F6-F7", "Draw", "Paint" } },
    { "capture leaving two knights", "4k3/8/8/8/8/8/r7/KNN5 w - -", "a1a2", 0,
        { "LegalMove A1-A2", "Capture A1-A2 r", "NoMatingMaterial", "Draw", "Paint" } },
    { "stalemate with a pawn left", "k7/P7/1K6/8/8/8/8/8 w - -", "b6a6", 0,
        { "LegalMove B6-A6", "StaleMate B6-A6", "Draw", "Paint" } },
    { "stalemate without material draws once", "k7/8/1K6/8/5B2/8/8/8 w - -", "f4e5", 0,
        { "LegalMove F4-E5", "StaleMate F4-E5", "NoMatingMaterial", "Draw", "Paint" } },
};

// The fixture only carries the parameter type; TEST_P and the instantiation below refer to it by
// this name.
class EventOrder : public ::testing::TestWithParam<EventCase> { };

// Move is cut into two squares, so "e7e8" gives e7 and e8. The promotion piece is not part of the
// text and comes from PromoteTo.
TEST_P(EventOrder, FiresInTheFixedOrder)
{
    const EventCase& c = GetParam();
    LoggingGame g;
    // The expected lists begin with LegalMove, so loading the position must not leave anything in
    // the log.
    SetFen(g, c.Fen);
    g.PromoteTo = c.PromoteTo;
    const std::string m = c.Move;
    ASSERT_TRUE(g.ExecuteMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2)))) << c.What;
    EXPECT_EQ(g.Log, c.Expected) << c.What;
}

// Without a name generator the tests are numbered by row, starting at 0, so a row inserted in the
// middle shifts the numbers that a test filter may use.
INSTANTIATE_TEST_SUITE_P(Execution, EventOrder, ::testing::ValuesIn(EventCases));

} // namespace

// The handler runs inside ExecuteMove and copies what it sees into locals, which are checked after
// the call. Looking at the board afterwards would show the finished move and prove nothing about
// the moment of the event.
TEST(Execution, OnLegalMoveSeesTheStateBeforeTheSideEffects)
{
    // The handler already sees the new side to move and record entry, but the promoting pawn,
    // the pawn taken en passant and the castling rook still where they stood.
    struct Case {
        const char* Fen;
        // Watched is the square that a later step of the same move changes. For e5d6 it is d5,
        // where the captured pawn stands, and for castling it is h1, the rook's corner.
        Square From, To, Watched;
        char SeenThere;
    };
    const Case cases[] = {
        { "8/4P3/8/8/8/8/8/k3K3 w - -", Square::E7, Square::E8, Square::E8, 'P' },
        { "4k3/8/8/3pP3/8/8/8/4K3 w - d6", Square::E5, Square::D6, Square::D5, 'p' },
        { "4k3/8/8/8/8/8/8/R3K2R w KQ -", Square::E1, Square::G1, Square::H1, 'R' },
    };
    for (const Case& c : cases) {
        TChessGame g;
        SetFen(g, c.Fen);
        // The starting values of seen, white and recorded are the wrong answers, so the checks
        // fail if the handler does not run.
        char seen = 0;
        bool white = true;
        Square recorded = Square::None;
        // The lambda refers to locals of this loop pass and stays assigned to g; that holds
        // because the single ExecuteMove call comes while they are still alive.
        g.OnLegalMove = [&](TChessGame* sender, Square, Square) {
            seen = sender->BoardChars()[Num(c.Watched)];
            white = sender->WhiteToMove();
            // A position loaded with White to move starts its record at move 1, so this entry
            // belongs to the move being played.
            recorded = sender->MoveHistory(1, true).NewSq;
        };
        ASSERT_TRUE(g.ExecuteMove(c.From, c.To));
        EXPECT_EQ(seen, c.SeenThere) << c.Fen;
        EXPECT_FALSE(white);
        EXPECT_EQ(recorded, c.To);
    }
}

// The complete FEN is compared, so a row checks placement, side to move, castling rights and en
// passant square together, including those that should stay as they were.
TEST(Execution, BoardAfterSpecialMoves)
{
    struct Case {
        const char* Fen;
        const char* Move;
        char PromoteTo;
        std::string Expected; // FEN of the result, counters left out
    };
    // One move can cost both sides a right: a8a1 moves Black's rook off its corner and takes
    // White's on its own, so KQkq becomes Kk. The en passant square is noted after a double step
    // even if no pawn can use it: e2e4 from the start gives e3 though Black's pawns are still on
    // rank 7.
    const Case cases[] = {
        { "8/4P3/8/8/8/8/8/k3K3 w - -", "e7e8", 0, "4Q3/8/8/8/8/8/8/k3K3 b - -" },
        { "8/4P3/8/8/8/8/8/k3K3 w - -", "e7e8", 'n', "4N3/8/8/8/8/8/8/k3K3 b - -" },
        { "7K/8/8/8/8/8/3p4/k7 b - -", "d2d1", 'Q', "7K/8/8/8/8/8/8/k2q4 w - -" },
        { "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", 0, "4k3/8/3P4/8/8/8/8/4K3 b - -" },
        { "4k3/8/8/8/8/8/8/R3K2R w KQ -", "e1g1", 0, "4k3/8/8/8/8/8/8/R4RK1 b - -" },
        { "4k3/8/8/8/8/8/8/R3K2R w KQ -", "e1c1", 0, "4k3/8/8/8/8/8/8/2KR3R b - -" },
        { "r3k2r/8/8/8/8/8/8/4K3 b kq -", "e8g8", 0, "r4rk1/8/8/8/8/8/8/4K3 w - -" },
        { "r3k2r/8/8/8/8/8/8/4K3 b kq -", "e8c8", 0, "2kr3r/8/8/8/8/8/8/4K3 w - -" },
        // Rights: a rook taken on its corner, a rook leaving it, a king step.
        { "r3k2r/8/8/8/8/8/8/4K2R w Kkq -", "h1h8", 0, "r3k2R/8/8/8/8/8/8/4K3 b q -" },
        { "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "a1a2", 0, "r3k2r/8/8/8/8/8/R7/4K2R b Kkq -" },
        { "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1e2", 0, "r3k2r/8/8/8/8/8/4K3/R6R b kq -" },
        { "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "a8a1", 0, "4k2r/8/8/8/8/8/8/r3K2R w Kk -" },
        // The en passant square after double steps, and cleared by any other move.
        { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e2e4", 0,
            "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3" },
        { "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "c7c5", 0,
            "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6" },
        { "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "g8f6", 0,
            "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -" },
        { "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e2e3", 0,
            "rnbqkbnr/pppppppp/8/8/8/4P3/PPPP1PPP/RNBQKBNR b KQkq -" },
    };
    for (const Case& c : cases) {
        LoggingGame g;
        SetFen(g, c.Fen);
        g.PromoteTo = c.PromoteTo;
        // With the property set to a queen, the knight in the 'n' row can only come from the
        // handler.
        if (c.PromoteTo) g.SetPromotionPiece('q');
        // The 'Q' row tests the property instead: it gets the capital letter and the handler is
        // told to write nothing. The comma keeps both assignments under the if. Black's pawn must
        // still become a lower-case q on d1.
        if (c.PromoteTo == 'Q') g.SetPromotionPiece('Q'), g.PromoteTo = 0;
        Play(g, c.Move);
        // ToFen of a game ends in "0 1" whatever was played, even after the quiet a1a2, so the
        // counters can be added here for all rows alike.
        EXPECT_EQ(ToFen(g), c.Expected + " 0 1") << c.Fen << " " << c.Move;
    }
}

// Letters are taken in either case, and the new piece gets the colour of the pawn: 'r' puts an 'R'
// on the board for White.
TEST(Execution, PromotionLettersOutsideQRBNPromoteToAQueen)
{
    // '\0' and '\xE9' are the edge values: the end-of-string character, and a code that is
    // negative where char is signed.
    const std::pair<char, char> cases[] = { { 'r', 'R' }, { 'B', 'B' }, { 'N', 'N' }, { 'x', 'Q' },
        { 'K', 'Q' }, { 'p', 'Q' }, { '1', 'Q' }, { '\0', 'Q' }, { '\xE9', 'Q' } };
    for (auto [letter, result] : cases) {
        TChessGame g;
        SetFen(g, "8/4P3/8/8/8/8/8/k3K3 w - -");
        g.SetPromotionPiece(letter);
        ASSERT_TRUE(g.ExecuteMove(Square::E7, Square::E8));
        // The letter is printed as a number because some of the values are not printable.
        EXPECT_EQ(g.BoardChars()[Num(Square::E8)], result) << int(letter);
        // The property keeps the letter as it was set; the fallback to a queen applies to the
        // piece on the board, so 'x' still reads back as 'x'.
        EXPECT_EQ(g.PromotionPiece(), letter);
    }
    // The fallback must respect the colour too: 'Z' gives Black a lower-case 'q'.
    TChessGame black;
    SetFen(black, "7K/8/8/8/8/8/3p4/k7 b - -");
    black.SetPromotionPiece('Z');
    ASSERT_TRUE(black.ExecuteMove(Square::D2, Square::D1));
    EXPECT_EQ(black.BoardChars()[Num(Square::D1)], 'q');
}

TEST(Execution, GameOverAroundMateAndDraw)
{
    // GameOver follows the handler that reports the end: mate only with OnMate assigned, a draw
    // only with OnDraw assigned, whichever finding led to it.
    constexpr const char* Mate = "7k/8/6K1/8/8/8/8/Q7 w - -";
    // After f6f7 the queen covers g8, g7 and h7 without attacking h8, so Black is not in check but
    // has no move.
    constexpr const char* Stalemate = "7k/8/5QK1/8/8/8/8/8 w - -";
    struct Case {
        const char* Name;
        const char* Fen;
        Square From, To;
        // A plain function pointer is enough because the lambdas in the table capture nothing. The
        // mate row passes an empty one to keep the full set of handlers.
        void (*Unassign)(LoggingGame& g);
        bool GameOver;
        Log Expected;
    };
    // The two stalemate rows separate the finding from the result. Without OnStaleMate the draw is
    // still reported and ends the game; without OnDraw the stalemate is logged but GameOver stays
    // false.
    const Case cases[] = {
        { "mate", Mate, Square::A1, Square::A8, [](LoggingGame&) {}, true,
            { "LegalMove A1-A8", "Check A1-A8", "Mate A1-A8", "Paint" } },
        { "mate without OnMate", Mate, Square::A1, Square::A8,
            [](LoggingGame& g) { g.OnMate = nullptr; }, false,
            { "LegalMove A1-A8", "Check A1-A8", "Paint" } },
        { "stalemate without OnStaleMate", Stalemate, Square::F6, Square::F7,
            [](LoggingGame& g) { g.OnStaleMate = nullptr; }, true,
            { "LegalMove F6-F7", "Draw", "Paint" } },
        { "stalemate without OnDraw", Stalemate, Square::F6, Square::F7,
            [](LoggingGame& g) { g.OnDraw = nullptr; }, false,
            { "LegalMove F6-F7", "StaleMate F6-F7", "Paint" } },
    };
    for (const Case& c : cases) {
        LoggingGame g;
        SetFen(g, c.Fen);
        c.Unassign(g);
        ASSERT_TRUE(g.ExecuteMove(c.From, c.To)) << c.Name;
        EXPECT_EQ(g.GameOver(), c.GameOver) << c.Name;
        EXPECT_EQ(g.Log, c.Expected) << c.Name;
    }

    // Mate sets GameOver before OnMate runs.
    LoggingGame m;
    SetFen(m, Mate);
    bool seenInHandler = false;
    // This replaces the logging handler, so GameOver is read at the moment the mate is reported
    // rather than after ExecuteMove returns.
    m.OnMate = [&](TChessGame* s, Square, Square) { seenInHandler = s->GameOver(); };
    ASSERT_TRUE(m.ExecuteMove(Square::A1, Square::A8));
    EXPECT_TRUE(seenInHandler);
    EXPECT_TRUE(m.GameOver());
    // The next call clears it, even a refused one, and a refused move fires nothing.
    m.Log.clear();
    // Black is mated, and h7 is covered by both the queen's side king on g6 and the rules of
    // check, so the move must be refused.
    EXPECT_FALSE(m.ExecuteMove(Square::H8, Square::H7));
    EXPECT_FALSE(m.GameOver());
    EXPECT_TRUE(m.Log.empty());
}

// The rows mark the border: two knights on one side still draw, while a bishop with a second minor
// piece does not. The sides are judged separately, so NN against n is a draw although three
// knights are on the board.
TEST(Execution, InsufficientMaterialWeights)
{
    // White pieces on rank 3, Black's on rank 6; a quiet king move triggers the test.
    struct Case {
        const char* White;
        const char* Black;
        bool Draw;
    };
    const Case cases[] = {
        { "", "", true },
        { "B", "", true },
        { "N", "", true },
        { "NN", "", true },
        { "B", "b", true },
        { "NN", "n", true },
        { "N", "nn", true },
        { "P", "", false },
        { "R", "", false },
        { "Q", "", false },
        { "BN", "", false },
        { "BB", "", false },
        { "NNN", "", false },
        { "", "p", false },
        { "B", "bn", false },
    };
    for (const Case& c : cases) {
        const std::string w = c.White, b = c.Black;
        // The number fills the rank up to eight squares: "NN" becomes "NN6". A row must stay below
        // eight pieces, or a 0 would be appended.
        const std::string rank3 = w + std::to_string(8 - w.size());
        const std::string rank6 = b + std::to_string(8 - b.size());
        // For NN against n this gives "4k3/8/n7/8/8/NN6/8/4K3 w - -".
        const std::string fen = "4k3/8/" + (b.empty() ? "8" : rank6) + "/8/8/"
            + (w.empty() ? "8" : rank3) + "/8/4K3 w - -";
        LoggingGame g;
        SetFen(g, fen);
        // The pieces fill their rank from the a-file, which keeps d1 free of attack in these rows:
        // a bishop on a6, for example, covers e2 and f1 but not d1. A new row must keep this move
        // legal.
        ASSERT_TRUE(g.ExecuteMove(Square::E1, Square::D1)) << fen;
        // Only the presence of the event matters here; its place in the order is covered by
        // EventOrder.
        const bool noMaterial
            = std::find(g.Log.begin(), g.Log.end(), "NoMatingMaterial") != g.Log.end();
        EXPECT_EQ(noMaterial, c.Draw) << fen;
        EXPECT_EQ(g.GameOver(), c.Draw) << fen;
    }
}

TEST(Execution, RefusedMoveChangesNothing)
{
    LoggingGame g;
    Play(g, "e2e4 e7e5");
    g.Log.clear();
    const std::string before = ToFen(g);
    // The entry is copied, because a reference into the record would show a change on both sides
    // of the comparison below.
    const MoveInfo entry = g.MoveHistory(2, true);
    // Black's pawn on e5 blocks the push, and the next line tries a start square that is not on
    // the board.
    EXPECT_FALSE(g.ExecuteMove(Square::E4, Square::E5));
    EXPECT_FALSE(g.ExecuteMove(Square::None, Square::E5));
    EXPECT_EQ(ToFen(g), before);
    // Two half-moves have been played, so the record stands at move 2 with White to move, and must
    // still do so after both refusals.
    EXPECT_EQ(g.CurrentMove(), 2);
    EXPECT_EQ(g.LastMove(), 2);
    EXPECT_TRUE(g.LastWhiteToMove());
    EXPECT_EQ(g.MoveHistory(2, true).OldSq, entry.OldSq);
    EXPECT_TRUE(g.Log.empty());
}

// The moving piece is animated and drawn before LegalMove, the side effects after it. In the
// castling row the king is already on c1 when the event fires, and only then does the rook leave
// a1 and appear on d1. A promoting pawn is drawn as P on e8 first and redrawn as Q once the
// handler has answered.
TEST(Execution, DisplayHooksInOrder)
{
    struct Case {
        const char* Fen;
        Square From, To;
        Log Expected;
    };
    const Case cases[] = {
        { "4k3/8/8/3pP3/8/8/8/4K3 w - d6", Square::E5, Square::D6,
            { "RedrawSquare E5", "Animate E5-D6", "RedrawSquare D6", "DrawPiece D6 P", "GridLines",
                "LegalMove E5-D6", "Capture E5-D6 p", "RedrawSquare D5", "GridLines", "Paint" } },
        { "4k3/8/8/8/8/8/8/R3K2R w KQ -", Square::E1, Square::C1,
            { "RedrawSquare E1", "Animate E1-C1", "RedrawSquare C1", "DrawPiece C1 K", "GridLines",
                "LegalMove E1-C1", "RedrawSquare A1", "DrawPiece D1 R", "GridLines", "Castle E1-C1",
                "Paint" } },
        { "8/4P3/8/8/8/8/8/k3K3 w - -", Square::E7, Square::E8,
            { "RedrawSquare E7", "Animate E7-E8", "RedrawSquare E8", "DrawPiece E8 P", "GridLines",
                "LegalMove E7-E8", "Promotion E7-E8 q", "RedrawSquare E8", "DrawPiece E8 Q",
                "GridLines", "Paint" } },
    };
    for (const Case& c : cases) {
        LoggingGame g;
        SetFen(g, c.Fen);
        // Switched on after loading, so the log starts with the display calls of the move itself.
        g.LogDisplay = true;
        ASSERT_TRUE(g.ExecuteMove(c.From, c.To)) << c.Fen;
        EXPECT_EQ(g.Log, c.Expected) << c.Fen;
    }
}

TEST(Execution, MakeMoveStopsExecutesAndStarts)
{
    LoggingGame g;
    // Stops are compared with a saved count, so earlier calls do not matter, while StartCalls and
    // PersonMoves are expected to begin at zero.
    const int stops = g.StopCalls;
    EXPECT_TRUE(g.MakeMove(Square::E2, Square::E4));
    EXPECT_EQ(g.StopCalls, stops + 1);
    EXPECT_EQ(g.StartCalls, 1);
    EXPECT_EQ(g.PersonMoves, 1);
    // A refused move is counted as well: the second call raises StartCalls and PersonMoves to 2
    // although e4-e5 is blocked by nothing but the turn, which is Black's.
    EXPECT_FALSE(g.MakeMove(Square::E4, Square::E5));
    EXPECT_EQ(g.StartCalls, 2);
    EXPECT_EQ(g.PersonMoves, 2);
}

namespace {

// The person has just taken the last black pawn: king against king, OnDraw has fired.
void DrawnByTakingTheLastPawn(LoggingGame& g)
{
    // The pawn on d2 attacks e1, and the king may take it because nothing protects it.
    SetFen(g, "4k3/8/8/8/8/8/3p4/4K3 w - -");
    Play(g, "e1d2");
}

// A way to leave a finished game. Calls without a result return true by hand; the stepping calls
// pass on their own result, so a refused step is not mistaken for a flag that was left set.
struct NewPositionCase {
    const char* What;
    std::function<bool(TChessGame&)> SetUp; // false when the step it takes was refused
};

void PrintTo(const NewPositionCase& c, std::ostream* os) { *os << c.What; }

// The finished game holds a single move, so MoveBack and GotoPosition(1, true) both lead to its
// start.
const NewPositionCase NewPositionCases[] = {
    { "NewGame",
        [](TChessGame& g) {
            g.NewGame();
            return true;
        } },
    { "ResetGame",
        [](TChessGame& g) {
            g.ResetGame();
            return true;
        } },
    { "Position",
        [](TChessGame& g) {
            g.SetPosition("4k3");
            return true;
        } },
    { "WhiteToMove",
        [](TChessGame& g) {
            g.SetWhiteToMove(true);
            return true;
        } },
    { "a position loaded from FEN",
        [](TChessGame& g) {
            SetFen(g, "4k3/8/8/8/8/8/8/R3K3 w - -");
            return true;
        } },
    { "MoveBack", [](TChessGame& g) { return g.MoveBack(); } },
    { "GotoPosition of the start", [](TChessGame& g) { return g.GotoPosition(1, true); } },
};

class NewPositionEndsTheFinishedGame : public ::testing::TestWithParam<NewPositionCase> { };

} // namespace

// Both flags are asserted before the step, otherwise the test would pass on a game that had not
// ended at all.
TEST_P(NewPositionEndsTheFinishedGame, ClearsGameOverAndGameEnded)
{
    LoggingGame g;
    DrawnByTakingTheLastPawn(g);
    ASSERT_TRUE(g.GameOver());
    ASSERT_TRUE(g.GameEnded());
    ASSERT_TRUE(GetParam().SetUp(g));
    EXPECT_FALSE(g.GameOver());
    EXPECT_FALSE(g.GameEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Execution, NewPositionEndsTheFinishedGame, ::testing::ValuesIn(NewPositionCases));

TEST(Execution, GameEndedOutlivesARefusedMoveAndEndsWithAnExecutedOne)
{
    LoggingGame g;
    DrawnByTakingTheLastPawn(g);
    // A refused move clears GameOver only: the position is still the finished one.
    EXPECT_FALSE(g.ExecuteMove(Square::E8, Square::E6));
    EXPECT_FALSE(g.GameOver());
    EXPECT_TRUE(g.GameEnded());
    // An executed move starts from a new position: its own events see the flag cleared, and
    // it ends the game again here (still king against king).
    bool endedDuringTheMove = true;
    // The flag starts as true, so the check below also fails if the handler is not called.
    g.OnLegalMove = [&](TChessGame* s, Square, Square) { endedDuringTheMove = s->GameEnded(); };
    ASSERT_TRUE(g.ExecuteMove(Square::E8, Square::E7));
    EXPECT_FALSE(endedDuringTheMove);
    EXPECT_TRUE(g.GameEnded());
    // Out of the bounds of the record nothing changes.
    EXPECT_FALSE(g.GotoPosition(9, true));
    EXPECT_TRUE(g.GameEnded());
    // A mate ends it too; a mate that nobody hears (OnMate unassigned) does not.
    LoggingGame m;
    SetFen(m, "7k/8/6K1/8/8/8/8/Q7 w - -");
    Play(m, "a1a8");
    EXPECT_TRUE(m.GameEnded());
    LoggingGame quiet;
    // OnMate is removed before the move, since the handler's presence at the time of the mate
    // decides whether the game counts as ended.
    quiet.OnMate = nullptr;
    SetFen(quiet, "7k/8/6K1/8/8/8/8/Q7 w - -");
    Play(quiet, "a1a8");
    EXPECT_FALSE(quiet.GameEnded());
}
