// TChessBrd: moving by clicking and from the keyboard. Both pick a piece up into one selection
// and put it down through the same path as a drop; the keyboard also has a square cursor and
// takes moves typed in notation.
#include "board/ChessBoard.h"
#include "board/RulesText.h"

#include "chess/San.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace quorvane {

namespace {

// The characters a typed move is made of: files, ranks, piece letters (in either case for a
// promotion, "e7e8q"), castling, captures and the marks people add.
const QString MoveCharacters = QStringLiteral("abcdefgh12345678KQRBNqrnOo0x-=+#");
constexpr int LongestTypedMove = 10;

const QColor CursorLight(255, 255, 255, 235);
const QColor CursorDark(0, 0, 0, 200);

} // namespace

// ---- The selection ----------------------------------------------------------------------------

void TChessBrd::SetClickToMove(bool v)
{
    FClickToMove = v;
    if (!v) DropSelection();
}

void TChessBrd::SetSelectionColor(const QColor& v)
{
    FSelectionColor = v;
    update();
}

Square TChessBrd::Selected() const
{
    if (FSelected == Square::None) return Square::None;
    const std::string now = Position() + (WhiteToMove() ? 'w' : 'b');
    return now == FSelectedIn && MaySelect(FSelected) ? FSelected : Square::None;
}

bool TChessBrd::MaySelect(Square s) const
{
    if (s == Square::None || Thinking() || ComputersTurn() || GameEnded()) return false;
    const int color = PieceColorOfLetter(BoardChars()[size_t(Num(s))]);
    return color == (WhiteToMove() ? 1 : 0);
}

namespace {

void TellCellState(TChessBrd* board, Square s)
{
    if (!QAccessible::isActive() || s == Square::None) return;
    for (int i = 0; i < SquareCount; ++i) {
        if (board->SquareAtCell(i / 8, i % 8) != s) continue;
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent e(board, changed);
        e.setChild(i);
        QAccessible::updateAccessibility(&e);
    }
}

} // namespace

bool TChessBrd::SelectSquare(Square s)
{
    if (!MaySelect(s)) return false;
    const Square before = Selected();
    FSelected = s;
    FSelectedIn = Position() + (WhiteToMove() ? 'w' : 'b');
    TellCellState(this, before);
    TellCellState(this, s);
    update();
    return true;
}

void TChessBrd::DropSelection()
{
    const Square before = Selected();
    FSelected = Square::None;
    FSelectedIn.clear();
    if (before == Square::None) return;
    TellCellState(this, before);
    update();
}

bool TChessBrd::PlaySelectedTo(Square s)
{
    const Square from = Selected();
    DropSelection();
    // Unlike a drop, the piece has not been carried there: it slides as the computer's do.
    FSlidePersonMove = true;
    const bool played = PlayPersonMove(from, s);
    FSlidePersonMove = false;
    if (!played && OnIllegalMove) OnIllegalMove(this, from);
    return played;
}

// A press with a piece selected: on a square the piece may go to it plays the move at once;
// anywhere but on one of the mover's pieces (which the release selects, or a drag carries) it
// drops the selection.
bool TChessBrd::PressWithSelection(Square s)
{
    const Square from = Selected();
    if (from == Square::None) return false;
    if (s != Square::None && s != from && IsLegalMove(from, s)) {
        PlaySelectedTo(s);
        return true;
    }
    if (!MaySelect(s)) DropSelection();
    return false;
}

void TChessBrd::ClickedSquare(Square s)
{
    if (Selected() == s)
        DropSelection();
    else
        SelectSquare(s);
}

// ---- The keyboard -----------------------------------------------------------------------------

void TChessBrd::SetKeyboardCursor(Square s)
{
    if (s == Square::None) return;
    FCursor = s;
    update();
    CursorFocusChanged();
}

void TChessBrd::TakeKeyboardFocus(bool shown)
{
    setFocus(shown ? Qt::TabFocusReason : Qt::OtherFocusReason);
    FCursorShown = shown;
    update();
}

void TChessBrd::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (FCursor == Square::None) FCursor = WhiteToMove() ? Square::E2 : Square::E7;
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        FCursorShown = true;
    update();
    // The board itself is told focused once this event is over; the cursor's cell comes after,
    // so that a screen reader ends on the cell.
    QTimer::singleShot(0, this, [this] { CursorFocusChanged(); });
}

void TChessBrd::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    // A menu or another window taking the keys for a while gives them back as they were.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) {
        FCursorShown = false;
        SetTyped({});
    }
    update();
}

// Screen readers follow the cursor: its cell is the one focused.
void TChessBrd::CursorFocusChanged()
{
    if (!hasFocus() || !QAccessible::isActive()) return;
    for (int i = 0; i < SquareCount; ++i) {
        if (SquareAtCell(i / 8, i % 8) != FCursor) continue;
        QAccessibleEvent e(this, QAccessible::Focus);
        e.setChild(i);
        QAccessible::updateAccessibility(&e);
    }
}

void TChessBrd::MoveCursor(int columns, int rows)
{
    if (FCursor == Square::None) FCursor = WhiteToMove() ? Square::E2 : Square::E7;
    // The cursor's place on the screen, then a step there, stopping at the edges.
    int column = SquareFile(FCursor) - 1, row = 8 - SquareRank(FCursor);
    if (FWhiteOnTop) column = 7 - column, row = 7 - row;
    column = std::clamp(column + columns, 0, 7);
    row = std::clamp(row + rows, 0, 7);
    SetKeyboardCursor(SquareAtCell(row, column));
}

// Space or Return on the cursor: pick up, put down, or pick up another piece.
void TChessBrd::PickOrPut()
{
    const Square s = FCursor;
    const Square from = Selected();
    if (from != Square::None) {
        if (s == from)
            DropSelection();
        else if (IsLegalMove(from, s))
            PlaySelectedTo(s);
        else if (!SelectSquare(s) && OnIllegalMove)
            OnIllegalMove(this, from); // the piece stays in hand
        return;
    }
    if (!SelectSquare(s) && OnIllegalMove) OnIllegalMove(this, s);
}

void TChessBrd::SetTyped(const QString& text)
{
    if (text == FTyped) return;
    FTyped = text;
    if (OnTypedMove) OnTypedMove(FTyped);
}

bool TChessBrd::PlayTypedMove(const QString& text, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (Thinking() || ComputersTurn()) return refuse(tr("The computer is to move."));
    if (GameEnded()) return refuse(tr("The game is over."));
    FenPosition position;
    if (ParseFen(ToFen(*this), position)) return refuse(tr("The position takes no moves."));
    SanMove move;
    if (auto error = ReadSan(position, text.trimmed().toStdString(), move))
        return refuse(RulesText(error->Why));
    DropSelection();
    // A typed promotion names its piece: the chooser, when it is on, opens only for one that
    // does not.
    FSlidePersonMove = true;
    const bool played = move.Promotion ? PlayPersonMove(move.From, move.To, move.Promotion)
                                       : PlayPersonMove(move.From, move.To);
    FSlidePersonMove = false;
    return played ? true : refuse(tr("The board does not take it now."));
}

bool TChessBrd::BoardKey(QKeyEvent* e)
{
    const Qt::KeyboardModifiers held = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (held != Qt::NoModifier) return false;
    const bool repeat = e->isAutoRepeat();
    switch (e->key()) {
    case Qt::Key_Left:
        MoveCursor(-1, 0);
        break;
    case Qt::Key_Right:
        MoveCursor(1, 0);
        break;
    case Qt::Key_Up:
        MoveCursor(0, -1);
        break;
    case Qt::Key_Down:
        MoveCursor(0, 1);
        break;
    case Qt::Key_Space:
        if (!repeat) PickOrPut();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (repeat) break;
        if (FTyped.isEmpty()) {
            PickOrPut();
        } else {
            const QString typed = FTyped;
            SetTyped({});
            QString why;
            if (!PlayTypedMove(typed, &why) && OnTypedMoveRefused) OnTypedMoveRefused(typed, why);
        }
        break;
    case Qt::Key_Escape:
        if (!FTyped.isEmpty())
            SetTyped({});
        else if (Selected() != Square::None)
            DropSelection();
        else
            return false;
        break;
    case Qt::Key_Backspace:
        if (FTyped.isEmpty()) return false;
        SetTyped(FTyped.chopped(1));
        break;
    default: {
        const QString text = e->text();
        if (text.size() != 1 || !MoveCharacters.contains(text[0])) return false;
        if (FTyped.size() < LongestTypedMove) SetTyped(FTyped + text);
        break;
    }
    }
    FCursorShown = true;
    update();
    return true;
}

// ---- Painting ---------------------------------------------------------------------------------

void TChessBrd::PaintSelection(QPainter& p)
{
    const int s = FSizeOfSquare;
    const Square selected = Selected();
    if (selected != Square::None) {
        p.fillRect(QRect(SquareOrigin(selected), QSize(s, s)), FSelectionColor);
        RedrawPieceOver(p, selected);
    }
    if (KeyboardCursorShown() && FCursor != Square::None) {
        // Two thin rings, light in dark, so that the frame shows on every square and skin.
        const QRect r(SquareOrigin(FCursor), QSize(s, s));
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(CursorDark, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawRect(r.adjusted(3, 3, -4, -4));
        p.setPen(QPen(CursorLight, 2));
        p.drawRect(QRectF(r).adjusted(2, 2, -2, -2));
        p.restore();
    }
}

} // namespace quorvane
