// The board as screen readers see it: a table of 64 named squares, whose turn it is, and the
// sentence that announces every move.
#include "support/AccessibilityRecorder.h"
#include "support/BoardTestSupport.h"
#include "support/MarkingTranslator.h"

#include <QAccessible>

// Sets up a position, plays a move and reads the outcome back through Qt's accessible interface of
// the board, through the sentence given to OnAnnouncement and kept by LastMoveAnnouncement, or
// through the name-change events a recorder collects. Tables of cases drive the parameterised
// tests, and the PrintTo overloads let GoogleTest show a text or a case legibly when a check
// fails. Moves that only lead up to the tested one are played before the listener is attached, so
// they are not counted. The translation tests install a translator that puts each translated text
// in angle brackets, so the nesting shows which texts were translated as one piece.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString Str(const char* s) { return QString::fromUtf8(s); }

struct CellCase {
    const char* Name;
    bool WhiteOnTop;
    // Row and Column count from the top left of the board as painted, not by rank and file, so the
    // same pair means another square once WhiteOnTop is set.
    int Row;
    int Column;
    const char* Expected;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.Name; }

class BoardCells : public ::testing::TestWithParam<CellCase> { };

} // namespace

TEST(BoardAccessible, ATableOfSixtyFourSquaresNamedByTurn)
{
    TChessBrd b(nullptr, true);
    // Qt keeps this interface in its own cache, so the test must not delete it. The same pointer
    // is read again after the move and has to give the new name.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->childCount(), 64);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->columnCount(), 8);
    // Row 8 and child 64 are each one past the end; both must give null rather than wrap round to
    // a real cell.
    EXPECT_EQ(table->cellAt(8, 0), nullptr);
    EXPECT_EQ(board->child(64), nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), Str("Chess board, White to move"));
    ASSERT_TRUE(b.ExecuteMove(Square::E2, Square::E4));
    EXPECT_EQ(board->text(QAccessible::Name), Str("Chess board, Black to move"));

    // Every cell is the child at its own index, is a cell of this table, and stands where its
    // square is painted.
    b.show();
    // Children run row by row from the top left: index 35 is row 4, column 3.
    for (int i = 0; i < 64; ++i) {
        QAccessibleInterface* cell = board->child(i);
        ASSERT_NE(cell, nullptr) << i;
        // Compares pointers: both ways of asking must hand out the very same object, not merely
        // two that describe one square.
        EXPECT_EQ(cell, table->cellAt(i / 8, i % 8)) << i;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), board);
        EXPECT_EQ(board->indexOfChild(cell), i);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), i / 8);
        // Qt gives rect() in screen coordinates and childAt() expects them, so the centre needs no
        // mapping in between.
        const QRect r = cell->rect();
        EXPECT_EQ(board->childAt(r.center().x(), r.center().y()), cell) << i;
    }
}

TEST_P(BoardCells, NamedBySquareAndPiece)
{
    const CellCase& c = GetParam();
    TChessBrd b(nullptr, true);
    b.SetWhiteOnTop(c.WhiteOnTop);
    // Every case looks at the position after this move, so that e4 has gained a pawn and e2 has
    // lost one.
    ASSERT_TRUE(b.ExecuteMove(Square::E2, Square::E4));
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(board, nullptr);
    QAccessibleInterface* cell = board->tableInterface()->cellAt(c.Row, c.Column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), Str(c.Expected));
}

// With White below, row 4, column 4 is rank 8 - 4 = 4 on the fifth file, e4. With White on top
// both axes turn round: e4 is then row 3 (rank 3 + 1) and column 3, counted from the h-file.
INSTANTIATE_TEST_SUITE_P(Rows, BoardCells,
    ::testing::Values(CellCase { "TopLeftWhiteBelow", false, 0, 0, "a8, black rook" },
        CellCase { "WhiteKingWhiteBelow", false, 7, 4, "e1, white king" },
        CellCase { "MovedPawn", false, 4, 4, "e4, white pawn" },
        CellCase { "LeftSquare", false, 6, 4, "e2, empty" },
        CellCase { "TopLeftWhiteOnTop", true, 0, 0, "h1, white rook" },
        CellCase { "BlackKingWhiteOnTop", true, 7, 3, "e8, black king" },
        CellCase { "MovedPawnWhiteOnTop", true, 3, 3, "e4, white pawn" }),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct MoveCase {
    const char* Name;
    const char* Fen;
    const char* Moves; // played before the announced one
    // Origin and target squares run together, two characters each. There is no letter for a
    // promotion: "e7e8" is expected to give a queen.
    const char* Move;
    const char* Expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.Name; }

class MoveAnnouncement : public ::testing::TestWithParam<MoveCase> { };

} // namespace

TEST_P(MoveAnnouncement, SaysTheMoveAndWhatFollows)
{
    const MoveCase& c = GetParam();
    TChessBrd b(nullptr, true);
    SetFen(b, c.Fen);
    Play(b, c.Moves);
    std::vector<QString> heard;
    // Attached only after Play, since the moves leading up to the position would otherwise be
    // heard too and break the count of one below.
    b.OnAnnouncement = [&](const QString& text) { heard.push_back(text); };
    const std::string move = c.Move;
    ASSERT_TRUE(b.ExecuteMove(Sq(move.substr(0, 2)), Sq(move.substr(2, 2))));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Str(c.Expected));
    EXPECT_EQ(b.LastMoveAnnouncement(), Str(c.Expected));
}

const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Both sides may still castle either way. The queenside case first plays e1f1, which passes the
// turn to Black and leaves Black's own rights untouched.
const char* const Castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";

// The endings follow from the positions: on f7 the queen is guarded by the bishop on c4, so the
// king cannot take it; on b6 the queen covers a7, b7 and b8 without attacking a8, hence stalemate;
// taking on d2 leaves two bare kings, hence a draw.
INSTANTIATE_TEST_SUITE_P(Moves, MoveAnnouncement,
    ::testing::Values(MoveCase { "PawnStep", Start, "", "e2e4", "White: pawn e2 to e4" },
        MoveCase { "CaptureWithCheck", "4k3/8/5n2/8/4P3/8/5K2/8 b - - 0 1", "", "f6e4",
            "Black: knight f6 takes e4, check" },
        MoveCase { "CastlesKingside", Castles, "", "e1g1", "White: castles kingside" },
        MoveCase { "CastlesQueenside", Castles, "e1f1", "e8c8", "Black: castles queenside" },
        MoveCase { "EnPassant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "", "e5d6",
            "White: pawn e5 takes d6 en passant" },
        MoveCase { "Promotion", "8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "", "e7e8",
            "White: pawn e7 to e8, promoted to queen" },
        MoveCase { "Checkmate", Start, "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6", "h5f7",
            "White: queen h5 takes f7, checkmate" },
        MoveCase { "Stalemate", "k7/8/8/1Q6/8/8/8/K7 w - - 0 1", "", "b5b6",
            "White: queen b5 to b6, stalemate" },
        MoveCase { "DrawByMaterial", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "", "e1d2",
            "White: king e1 takes d2, draw" }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BoardAccessible, TheComputersMoveIsAnnouncedToo)
{
    TChessBrd b;
    b.SetAnimateMoves(false);
    b.SetComputerPlaysBlack(true);
    std::vector<QString> heard;
    b.OnAnnouncement = [&](const QString& text) { heard.push_back(text); };
    ASSERT_TRUE(b.MakeMove(Square::E2, Square::E4));
    // The reply does not come within MakeMove's own return, so the test waits for it; the short
    // spin afterwards gives a surplus third announcement the chance to show up before the exact
    // count.
    ASSERT_TRUE(WaitFor([&] { return heard.size() >= 2; }));
    Spin(50);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], Str("White: pawn e2 to e4"));
    // Only the side is checked, because the test does not fix which reply the computer picks.
    EXPECT_TRUE(heard[1].startsWith(Str("Black: "))) << heard[1].toStdString();
}

TEST(BoardAccessible, AMoveTellsTheScreenReaderTheTurnChanged)
{
    TAccessibilityRecorder recorder;
    // The last check expects no events at all and would pass just as well if nothing were being
    // recorded.
    ASSERT_TRUE(TAccessibilityRecorder::On());
    TChessBrd b(nullptr, true);
    ASSERT_TRUE(b.ExecuteMove(Square::E2, Square::E4));
    // The board's own name comes first, then the changed squares in the order of the cells, not of
    // the move: e4 (row 4) precedes e2 (row 6). Squares whose names stay the same are not
    // reported.
    EXPECT_EQ(recorder.NameChanges(&b),
        (std::vector<QString> {
            Str("Chess board, Black to move"), Str("e4, white pawn"), Str("e2, empty") }));
    // Castling renames the king's and the rook's squares.
    SetFen(b, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // Drops whatever setting the position recorded, leaving the castling alone to be compared.
    recorder.Events.clear();
    ASSERT_TRUE(b.ExecuteMove(Square::E1, Square::G1));
    EXPECT_EQ(recorder.NameChanges(&b),
        (std::vector<QString> { Str("Chess board, Black to move"), Str("e1, empty"),
            Str("f1, white rook"), Str("g1, white king"), Str("h1, empty") }));
    // A refused move changes nothing.
    recorder.Events.clear();
    // Refused in any case: White has just castled, so it is Black's turn, and this position has no
    // piece on e2.
    EXPECT_FALSE(b.ExecuteMove(Square::E2, Square::E4));
    EXPECT_TRUE(recorder.NameChanges(&b).empty());
}

namespace {

struct TranslatedCase {
    const char* Name;
    const char* Fen;
    const char* Move;
    const char* Expected; // the move's sentence, then the names of its two squares
};

void PrintTo(const TranslatedCase& c, std::ostream* os) { *os << c.Name; }

// Finds the child index of a square by asking the board what each cell shows, so it holds for
// either orientation. With White below, e2 is row 6, column 4, index 52. Gives -1 if no cell shows
// the square.
int CellIndex(const TChessBrd& b, Square s)
{
    for (int i = 0; i < 64; ++i)
        if (b.SquareAtCell(i / 8, i % 8) == s) return i;
    return -1;
}

class TranslatedAnnouncement : public ::testing::TestWithParam<TranslatedCase> { };

} // namespace

// Every word a screen reader hears is translated, and each sentence is translated whole with
// its parts as placeholders, so that a language can order them its own way (a colour that
// agrees with the piece, the check after the move or before it).
TEST_P(TranslatedAnnouncement, EveryPartIsTranslatedInsideItsWholeSentence)
{
    const TranslatedCase& c = GetParam();
    TChessBrd b(nullptr, true);
    SetFen(b, c.Fen);
    // Not used by name again, but it must stay alive until the texts have been read: the angle
    // brackets expected below come from it.
    const TMarkingTranslator marks;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(board, nullptr);
    const std::string move = c.Move;
    const Square from = Sq(move.substr(0, 2)), to = Sq(move.substr(2, 2));
    ASSERT_TRUE(b.ExecuteMove(from, to));
    // Joined into one string, so that a failure shows the sentence and both squares together. The
    // squares are read after the move: the origin is then empty and the target holds the piece
    // that arrived.
    const QString heard = b.LastMoveAnnouncement() + Str(" | ")
        + board->child(CellIndex(b, from))->text(QAccessible::Name) + Str(" | ")
        + board->child(CellIndex(b, to))->text(QAccessible::Name);
    EXPECT_EQ(heard, Str(c.Expected));
}

// Read the brackets from the inside out. In PromotionWithMate the colour and the piece are
// translated first and put into the move's sentence; that goes whole into the promotion sentence,
// together with the translated queen, and the result goes into the checkmate one.
INSTANTIATE_TEST_SUITE_P(Moves, TranslatedAnnouncement,
    ::testing::Values(TranslatedCase { "PawnStep", Start, "e2e4",
                          "<<White>: <pawn> e2 to e4> | <e2, empty> | <e4, <white pawn>>" },
        TranslatedCase { "CaptureWithCheck", "4k3/8/5n2/8/4P3/8/5K2/8 b - - 0 1", "f6e4",
            "<<<Black>: <knight> f6 takes e4>, check> | <f6, empty> | <e4, <black knight>>" },
        TranslatedCase { "PromotionWithMate", "k7/4P3/1K6/8/8/8/8/8 w - - 0 1", "e7e8",
            "<<<<White>: <pawn> e7 to e8>, promoted to <queen>>, checkmate> | <e7, empty> | "
            "<e8, <white queen>>" },
        TranslatedCase { "CastlesQueenside", Castles, "e1c1",
            "<<White>: castles queenside> | <e1, empty> | <c1, <white king>>" },
        TranslatedCase { "Stalemate", "k7/8/8/1Q6/8/8/8/K7 w - - 0 1", "b5b6",
            "<<<White>: <queen> b5 to b6>, stalemate> | <b5, empty> | <b6, <white queen>>" }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BoardAccessible, TheBoardsNameIsTranslated)
{
    TChessBrd b(nullptr, true);
    const TMarkingTranslator marks;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(board, nullptr);
    // A single pair of brackets: the name is one whole text for each side to move, without a
    // separately translated colour put into it.
    EXPECT_EQ(board->text(QAccessible::Name), Str("<Chess board, White to move>"));
    ASSERT_TRUE(b.ExecuteMove(Square::E2, Square::E4));
    EXPECT_EQ(board->text(QAccessible::Name), Str("<Chess board, Black to move>"));
}
