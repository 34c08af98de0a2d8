// TChessBrd for screen readers: the board as a table of 64 named cells, its name saying whose
// turn it is, and the sentence that announces every move.
#include "board/BoardAccessible.h"

#include "board/ChessBoard.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

namespace quorvane {

namespace {

// Gives the piece's name without its colour, one word for both letter cases, as DescribeMove names
// the side separately. A letter that is no piece gives an empty string.
QString PieceWord(char letter)
{
    switch (letter) {
    case 'P':
    case 'p':
        return TChessBrd::tr("pawn");
    case 'N':
    case 'n':
        return TChessBrd::tr("knight");
    case 'B':
    case 'b':
        return TChessBrd::tr("bishop");
    case 'R':
    case 'r':
        return TChessBrd::tr("rook");
    case 'Q':
    case 'q':
        return TChessBrd::tr("queen");
    case 'K':
    case 'k':
        return TChessBrd::tr("king");
    default:
        return {};
    }
}

// A piece with its colour as one phrase, so that a language can make the colour agree with the
// piece's gender ("weißer Bauer", "weiße Dame").
QString ColouredPieceWord(char letter)
{
    switch (letter) {
    case 'P':
        return TChessBrd::tr("white pawn");
    case 'N':
        return TChessBrd::tr("white knight");
    case 'B':
        return TChessBrd::tr("white bishop");
    case 'R':
        return TChessBrd::tr("white rook");
    case 'Q':
        return TChessBrd::tr("white queen");
    case 'K':
        return TChessBrd::tr("white king");
    case 'p':
        return TChessBrd::tr("black pawn");
    case 'n':
        return TChessBrd::tr("black knight");
    case 'b':
        return TChessBrd::tr("black bishop");
    case 'r':
        return TChessBrd::tr("black rook");
    case 'q':
        return TChessBrd::tr("black queen");
    case 'k':
        return TChessBrd::tr("black king");
    default:
        return {};
    }
}

QString SideWord(bool white) { return white ? TChessBrd::tr("White") : TChessBrd::tr("Black"); }

QString SquareWord(Square s) { return QString::fromStdString(SquareText(s)); }

// Reads one square from a position stored as text. Squares are numbered from 1 and the text from
// 0, hence n - 1: square 1 is text[0]. A number outside the text gives a blank, so an empty or
// short text reads as empty squares.
char LetterIn(const std::string& text, Square s)
{
    const int n = Num(s);
    return (n >= 1 && static_cast<size_t>(n) <= text.size()) ? text[n - 1] : ' ';
}

// Only the kings and at most one bishop or knight stand on the board: no side can mate.
bool NoMatingMaterial(const BoardArray& board)
{
    // Knights and bishops of both sides go into one count. King and bishop against king gives 1
    // and true; a bishop on each side gives 2 and false. A single pawn, rook or queen settles the
    // answer at once.
    int minor = 0;
    for (int n = 1; n <= SquareCount; ++n) {
        switch (board[n]) {
        case 'P':
        case 'p':
        case 'R':
        case 'r':
        case 'Q':
        case 'q':
            return false;
        case 'N':
        case 'n':
        case 'B':
        case 'b':
            ++minor;
            break;
        default:
            break;
        }
    }
    return minor <= 1;
}

} // namespace

// Builds the spoken sentence from the position text before the move and the board after it. The
// moving piece and its target are read from before, since the old square is already empty in
// after; after serves only to spot a promotion.
QString DescribeMove(const std::string& before, const BoardArray& after, bool whiteMoved,
    Square oldSq, Square newSq, bool check, bool canMove, bool draw)
{
    const char moved = LetterIn(before, oldSq);
    const char target = LetterIn(before, newSq);
    const bool pawn = moved == 'P' || moved == 'p';
    const bool king = moved == 'K' || moved == 'k';
    const int fileStep = SquareFile(newSq) - SquareFile(oldSq);

    // Each part is a whole sentence with placeholders, the move's sentence inside the next one,
    // so that a translation may put the words in its own order.
    QString text;
    // Castling is known by the king's step of two files, as an ordinary king's move changes the
    // file by one at most. From e1 to g1 the step is 7 - 5 = 2, kingside; from e1 to c1 it is 3 -
    // 5 = -2, queenside.
    if (king && (fileStep == 2 || fileStep == -2)) {
        text = fileStep > 0 ? TChessBrd::tr("%1: castles kingside").arg(SideWord(whiteMoved))
                            : TChessBrd::tr("%1: castles queenside").arg(SideWord(whiteMoved));
    } else {
        // A negative colour means that the target square held no piece. A pawn going from e5 to an
        // empty d6 has no capture here but a file step of -1, which makes it en passant.
        const bool capture = PieceColorOfLetter(target) >= 0;
        // A pawn that goes aside onto an empty square takes the pawn beside it.
        const bool enPassant = pawn && !capture && fileStep != 0;
        const QString piece = PieceWord(moved);
        if (enPassant)
            text = TChessBrd::tr("%1: %2 %3 takes %4 en passant");
        else if (capture)
            text = TChessBrd::tr("%1: %2 %3 takes %4");
        else
            text = TChessBrd::tr("%1: %2 %3 to %4");
        // One call with four arguments fills all the places in a single pass, so inserted text is
        // not searched for placeholders again.
        text = text.arg(SideWord(whiteMoved), piece, SquareWord(oldSq), SquareWord(newSq));
        const char now = after[Num(newSq)];
        // A pawn that arrives as another piece was promoted: 'P' before and 'Q' after adds
        // "promoted to queen". On an ordinary pawn move the two letters are equal.
        if (pawn && now != moved && PieceColorOfLetter(now) >= 0)
            text = TChessBrd::tr("%1, promoted to %2").arg(text, PieceWord(now));
    }
    // At most one ending is added, and the order decides which. Mate and stalemate come before the
    // draw, so a stalemate that is also flagged as a draw is announced as stalemate.
    if (check && !canMove)
        text = TChessBrd::tr("%1, checkmate").arg(text);
    else if (check)
        text = TChessBrd::tr("%1, check").arg(text);
    else if (!canMove)
        text = TChessBrd::tr("%1, stalemate").arg(text);
    else if (draw)
        text = TChessBrd::tr("%1, draw").arg(text);
    return text;
}

QString TChessBrd::AccessibleName() const
{
    return WhiteToMove() ? tr("Chess board, White to move") : tr("Chess board, Black to move");
}

QString TChessBrd::SquareAccessibleName(Square s) const
{
    const char letter = BoardChars()[Num(s)];
    const int color = PieceColorOfLetter(letter);
    if (s == Square::None) return {};
    // Gives "e4, empty" for a vacant square and "e2, white pawn" for an occupied one.
    if (color < 0) return tr("%1, empty").arg(SquareWord(s));
    return tr("%1, %2", "a square and the piece on it")
        .arg(SquareWord(s), ColouredPieceWord(letter));
}

// Turns a place on the screen, counted from the top left, into the square shown there. The cells,
// their names and the row and column headings all go through it, so they follow the board when it
// is turned.
Square TChessBrd::SquareAtCell(int row, int column) const
{
    if (row < 0 || row > 7 || column < 0 || column > 7) return Square::None;
    // Row 7, column 4 is e1 with White at the bottom (file 5, rank 1) and d8 with White on top
    // (file 4, rank 8).
    return WhiteOnTop() ? MakeSquare(8 - column, row + 1) : MakeSquare(column + 1, 8 - row);
}

// Must run once the move is on the board and the turn has passed: it takes the mover to be the
// side not to move, and the board's letters to be the position after the move.
void TChessBrd::MoveExecuted(Square oldSq, Square newSq)
{
    // The half-move just played is the record's entry before the current one.
    const bool whiteMoved = !WhiteToMove();
    // The move number goes up after Black's half-move. After White's first move it is still 1, so
    // the entry is White's of move 1; after Black's reply it is 2, and the entry is Black's of
    // move 2 - 1 = 1.
    const int moveNumber = whiteMoved ? CurrentMove() : CurrentMove() - 1;
    const std::string& before = MoveHistory(moveNumber, whiteMoved).PositionText;
    const bool check = SideToMoveInCheck();
    const bool canMove = HasLegalMove();
    // The sentence is stored before any event goes out, so a reader that asks for the board's
    // description in answer to one gets the new move.
    FLastMoveAnnouncement = DescribeMove(before, BoardChars(), whiteMoved, oldSq, newSq, check,
        canMove, GameEnded() || IsThreefold() || NoMatingMaterial(BoardChars()));

    // The turn in the board's name changed, and the names of the squares the move changed
    // (two, or four when castling, three en passant): a screen reader that keeps the names it
    // has read learns them anew.
    if (QAccessible::isActive()) {
        // An event without a child index concerns the board itself, whose name tells the turn.
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        for (int i = 0; i < SquareCount; ++i) {
            const Square s = SquareAtCell(i / 8, i % 8);
            // Compares the letters by square, not by cell, so the test holds for a turned board
            // too. Only squares whose letter differs send an event.
            if (LetterIn(before, s) == BoardChars()[Num(s)]) continue;
            QAccessibleEvent cell(this, QAccessible::NameChanged);
            // The child index is the cell's place on the screen, the same number that
            // TBoardAccessible::child takes, and not the square's own number.
            cell.setChild(i);
            QAccessible::updateAccessibility(&cell);
        }
    }
    // Called last, when the stored sentence and the events are done, and whether or not
    // accessibility is active.
    if (OnAnnouncement) OnAnnouncement(FLastMoveAnnouncement);
}

namespace {

class TBoardAccessible;

// One square of the board: a cell of the table, without an object of its own.
class TSquareAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell keeps just the board and its own place from 0 to 63. Square, name, rectangle and
    // state are worked out at each query, so neither a move nor a turned board leaves anything
    // here to update.
    TSquareAccessible(TChessBrd* board, int index)
        : FBoard(board)
        , FIndex(index)
    {
    }
    // A cell may be asked after its board is destroyed; the guarded pointer is then null and the
    // cell reports itself invalid.
    bool isValid() const override { return !FBoard.isNull(); }
    // With no object of its own, a cell can't be the sender of an event: its events are sent for
    // the board with a child index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FBoard ? FBoard->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(FBoard.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!FBoard || t != QAccessible::Name) return {};
        return FBoard->SquareAccessibleName(FBoard->SquareAtCell(rowIndex(), columnIndex()));
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!FBoard) return {};
        const Square s = FBoard->SquareAtCell(rowIndex(), columnIndex());
        // Accessibility rectangles are in screen coordinates, while SquareOrigin counts from the
        // board's own corner.
        const QPoint origin = FBoard->mapToGlobal(FBoard->SquareOrigin(s));
        return QRect(origin, QSize(FBoard->SizeOfSquare(), FBoard->SizeOfSquare()));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !FBoard || !FBoard->isVisible();
        // Without a board the cell is merely invisible; everything below needs the board.
        if (!FBoard) return s;
        // The keyboard's cursor is the focused cell while the board has the focus; the piece in
        // hand is the selected one.
        const Square square = FBoard->SquareAtCell(rowIndex(), columnIndex());
        s.focusable = true;
        s.focused = FBoard->hasFocus() && FBoard->KeyboardCursor() == square;
        s.selectable = true;
        // With no piece in hand Selected() is Square::None, which matches no cell, as a cell's row
        // and column both lie from 0 to 7.
        s.selected = FBoard->Selected() == square;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast picks the table cell base: with two base classes its address may differ from
        // that of this, and a void pointer could not be corrected afterwards.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        return FBoard && FBoard->Selected() == FBoard->SquareAtCell(rowIndex(), columnIndex());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Splits the index row by row: 12 is row 12 / 8 = 1, column 12 % 8 = 4.
    int columnIndex() const override { return FIndex % 8; }
    int rowIndex() const override { return FIndex / 8; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Becomes null by itself when the board is destroyed.
    QPointer<TChessBrd> FBoard;
    const int FIndex;
};

// The board: a table of eight rows and eight columns, in the order they are shown.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TBoardAccessible(TChessBrd* board)
        : QAccessibleWidget(board, QAccessible::Table)
    {
        // Zero marks a cell that has not been made yet; child() makes it on the first request.
        FCells.fill(0);
    }
    ~TBoardAccessible() override
    {
        // The cells are registered by this object and go with it. Those nobody asked for have no
        // interface to delete.
        for (QAccessible::Id id : FCells)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    TChessBrd* Board() const { return static_cast<TChessBrd*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name the host has set on the widget wins over the board's own name with the turn.
            const QString own = Board()->accessibleName();
            return own.isEmpty() ? Board()->AccessibleName() : own;
        }
        if (t == QAccessible::Description) return Board()->LastMoveAnnouncement();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return SquareCount; }
    QAccessibleInterface* focusChild() const override
    {
        if (!Board()->hasFocus()) return nullptr;
        return CellOf(Board()->KeyboardCursor());
    }
    // Finds the cell that shows a square by trying all 64, as the place depends on which way the
    // board is turned. Square::None gives null, which covers a board with nothing selected and a
    // point beside the squares.
    QAccessibleInterface* CellOf(Square s) const
    {
        for (int i = 0; i < SquareCount; ++i)
            if (s != Square::None && Board()->SquareAtCell(i / 8, i % 8) == s) return child(i);
        return nullptr;
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= SquareCount) return nullptr;
        // A reference, so that the id registered below is kept in the array. Later requests for
        // the same index then get the same interface instead of a new one.
        QAccessible::Id& id = FCells[static_cast<size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TSquareAccessible(Board(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only a cell of this very board has an index here; anything else answers -1.
        if (!child || child->role() != QAccessible::Cell || child->parent() != this) return -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        // Puts together what the cell split: row 2, column 3 is 2 * 8 + 3 = 19.
        return cell ? cell->rowIndex() * 8 + cell->columnIndex() : -1;
    }
    // The point comes in screen coordinates and is brought into the board's own before SquareAt
    // looks it up.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = Board()->mapFromGlobal(QPoint(x, y));
        return CellOf(Board()->SquareAt(p.x(), p.y()));
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row > 7 || column < 0 || column > 7) return nullptr;
        return child(row * 8 + column);
    }
    // One piece at most is in hand, so the count is 0 or 1 and agrees with selectedCells().
    int selectedCellCount() const override { return Board()->Selected() == Square::None ? 0 : 1; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QAccessibleInterface* cell = CellOf(Board()->Selected());
        return cell ? QList<QAccessibleInterface*> { cell } : QList<QAccessibleInterface*> {};
    }
    QString columnDescription(int column) const override
    {
        // The top row's square gives the file, so column 0 is "a" with White at the bottom and "h"
        // with White on top.
        const Square s = Board()->SquareAtCell(0, column);
        return s == Square::None ? QString() : QString(QChar(u'a' + SquareFile(s) - 1));
    }
    QString rowDescription(int row) const override
    {
        // Row 0 is "8" with White at the bottom and "1" with White on top.
        const Square s = Board()->SquareAtCell(row, 0);
        return s == Square::None ? QString() : QString::number(SquareRank(s));
    }
    // Selection belongs to single squares: whole rows and columns are neither reported as selected
    // nor selectable.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 8; }
    int rowCount() const override { return 8; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table stays eight by eight and its cells look up their contents when asked, so there is
    // no layout to refresh.
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    // Ids by cell index. Mutable because child() is const and yet fills them in on demand.
    mutable std::array<QAccessible::Id, SquareCount> FCells;
};

QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object)
{
    // The board has no meta-object of its own: it is asked for under QWidget's name.
    if (auto* board = dynamic_cast<TChessBrd*>(object)) return new TBoardAccessible(board);
    // Null tells Qt that this factory has no answer for the object, so other widgets keep their
    // usual interfaces.
    return nullptr;
}

} // namespace

void InstallBoardAccessibility()
{
    // A static local is initialised once, on the first call, even if several threads arrive
    // together; later boards find the factory installed and pass through.
    static const bool installed = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace quorvane
