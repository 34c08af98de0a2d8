// TChessBrd: moving pieces with the mouse, resizing by the corner, and sliding moves.
#include "board/ChessBoard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace quorvane {

// The floating image of a dragged or sliding piece: a small child of the top-level window,
// drawn over everything else there and transparent to the mouse.
class TFloatingImage : public QWidget {
public:
    explicit TFloatingImage(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    void SetImage(const QPixmap& image)
    {
        FImage = image;
        resize(image.deviceIndependentSize().toSize().expandedTo(QSize(1, 1)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, FImage);
    }

private:
    QPixmap FImage;
};

namespace {

constexpr int DragThreshold = 5;
constexpr int CornerZone = 10;

// The millisecond tick counter: 32 bits that only grow, wrapping around.
bool IsResizeCursor(Qt::CursorShape c)
{
    return c == Qt::SizeFDiagCursor || c == Qt::SizeHorCursor || c == Qt::SizeVerCursor;
}

} // namespace

Square TChessBrd::SquareAt(int x, int y) const
{
    const int s = FSizeOfSquare;
    const int dx = x - OriginX(), dy = y - OriginY();
    if (dx < 0 || dx >= 8 * s || dy < 0 || dy >= 8 * s) return Square::None;
    int column = std::min(dx / s, 7), row = std::min(dy / s, 7);
    if (FWhiteOnTop) column = 7 - column, row = 7 - row;
    return ToSquare(row * 8 + column + 1);
}

QPoint TChessBrd::ToWindow(int x, int y) const { return mapTo(window(), QPoint(x, y)); }

void TChessBrd::BeginFloating(int pieceIndex, QPoint at)
{
    if (!FFloating) FFloating = new TFloatingImage(window());
    FFloating->SetImage(PieceImage(pieceIndex));
    FFloating->move(at);
    FFloating->raise();
    FFloating->show();
}

void TChessBrd::EndFloating()
{
    if (!FFloating) return;
    delete FFloating;
    FFloating = nullptr;
}

// ---- Drag and drop ----------------------------------------------------------------------------

namespace {

TShiftState ShiftOf(const QMouseEvent* e) { return { e->modifiers(), e->buttons() }; }

} // namespace

// The board takes the mouse events it gets: none goes on to the window beneath it (where a
// press could, for one, start moving the window).
void TChessBrd::mousePressEvent(QMouseEvent* e)
{
    MouseDown(e, true);
    e->accept();
}

void TChessBrd::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!FArmed) { // otherwise the buttons belong to the drag under way
        if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
        MouseDown(e, false);
    }
    e->accept();
}

// A press, or the second press of a double click (which counts as no click of its own).
void TChessBrd::MouseDown(QMouseEvent* e, bool mayClick)
{
    // While a drag is armed or active the other buttons belong to it.
    if (FArmed) return;
    QWidget::mousePressEvent(e);
    const QPoint pos = e->position().toPoint();
    FClickPending = mayClick && e->button() == Qt::LeftButton;
    if (OnMouseDown) OnMouseDown(this, e->button(), ShiftOf(e), pos.x(), pos.y());
    const Square s = SquareAt(pos.x(), pos.y());
    // The mouse in use: the keyboard's cursor is not drawn until a key is used again.
    if (FCursorShown) {
        FCursorShown = false;
        update();
    }
    if (FClickToMove && e->button() == Qt::LeftButton && PressWithSelection(s)) return;
    if (s == Square::None || BoardChars()[size_t(Num(s))] == ' ') return;
    if (FDragMode == dmAutomatic && e->button() != Qt::LeftButton) return;
    FDragSource = s;
    BeginDrag(pos, e->button(), FDragMode == dmAutomatic);
}

void TChessBrd::BeginDrag(QPoint at, Qt::MouseButton button, bool active)
{
    FArmed = true;
    FDragging = false;
    FDragInside = false;
    FDragButton = button;
    FPressPoint = FLastDragPoint = at;
    FCursorSetBeforeDrag = testAttribute(Qt::WA_SetCursor);
    FCursorBeforeDrag = cursor().shape();
    QObject* dragObject = nullptr;
    if (OnStartDrag) OnStartDrag(this, dragObject);
    FDragObject = dragObject ? dragObject : this;
    if (active && FArmed) {
        FDragging = true;
        DragOver(at.x(), at.y(), dsDragEnter);
    }
}

void TChessBrd::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    e->accept();
    const QPoint pos = e->position().toPoint();
    if (FArmed) {
        // Pointer moves belong to the drag: it becomes active after 5 pixels, and only moves
        // over the board move the piece.
        FLastDragPoint = pos;
        if (!FDragging
            && (std::abs(pos.x() - FPressPoint.x()) >= DragThreshold
                || std::abs(pos.y() - FPressPoint.y()) >= DragThreshold))
            FDragging = true;
        if (!FDragging) return;
        if (rect().contains(pos)) {
            DragOver(pos.x(), pos.y(), FDragInside ? dsDragMove : dsDragEnter);
        } else {
            if (FDragInside) {
                FDragInside = false;
                bool accept = false;
                if (OnDragOver)
                    OnDragOver(this, FDragObject, pos.x(), pos.y(), dsDragLeave, accept);
            }
            setCursor(Qt::ForbiddenCursor);
        }
        return;
    }

    if (OnMouseMove) OnMouseMove(this, ShiftOf(e), pos.x(), pos.y());
    const Qt::CursorShape current = cursor().shape();
    if (!IsResizeCursor(current) && !FBusyCursorShown) FNormalCursor = current;
    const bool inCorner = pos.x() >= width() - CornerZone && pos.x() <= width()
        && pos.y() >= height() - CornerZone && pos.y() <= height();
    if (FResizable && inCorner) {
        setCursor(Qt::SizeFDiagCursor);
        if (e->buttons() & Qt::LeftButton) FResizing = true;
    } else if (FResizable && !FResizing) {
        setCursor(FBusyCursorShown ? Qt::BusyCursor : FNormalCursor);
    }
    if (FResizable && FResizing) {
        const int v = std::clamp(std::max(pos.x(), pos.y()), FResizeMinSize, FResizeMaxSize);
        if (v != width()) resize(v, height());
    }
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    const QPoint pos = e->position().toPoint();
    if (FArmed) {
        // Only the button that started the drag ends it.
        if (e->button() == FDragButton) {
            FResizing = false;
            EndDrag(pos);
        }
        return;
    }
    QWidget::mouseReleaseEvent(e);
    e->accept();
    const bool click = FClickPending && e->button() == Qt::LeftButton && rect().contains(pos);
    FClickPending = false;
    if (OnMouseUp) OnMouseUp(this, e->button(), ShiftOf(e), pos.x(), pos.y());
    FResizing = false;
    if (click && OnClick) OnClick(this);
}

void TChessBrd::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && FArmed) {
        AbortDrag();
        return;
    }
    if (!FArmed && BoardKey(e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The drag-over of the board at (x, y): lifts the piece on the first call, moves the floating
// image, and answers whether the square takes the drop.
bool TChessBrd::DragOver(int x, int y, TDragState state)
{
    FDragInside = true;
    const int h = FSizeOfSquare / 2;
    if (!FFloating) {
        // The first drag-over lifts the piece: its square is shown empty. A piece picked up by
        // a click before is put down: the drag carries this one.
        DropSelection();
        RedrawSquare(FDragSource);
        DrawGridLines();
        BeginFloating(
            PieceImageIndex(BoardChars()[size_t(Num(FDragSource))]), ToWindow(x - h, y - h));
    }
    FFloating->move(ToWindow(x - h, y - h));

    const Square s = SquareAt(x, y);
    bool accept = FDragObject == this && !Thinking() && !PromotionPending()
        && (s == FDragSource || IsLegalMove(FDragSource, s));
    if (OnDragOver) OnDragOver(this, FDragObject, x, y, state, accept);
    setCursor(accept ? FDragCursor : Qt::ForbiddenCursor);
    // The drag's targets appear once it is active.
    if (state == dsDragEnter) HintsChanged();
    return accept;
}

// The release of the drag's button at (x, y): a drop where it is accepted, a cancel elsewhere,
// and OnEndDrag in either case.
void TChessBrd::EndDrag(QPoint at)
{
    const bool active = FDragging;
    bool accepted = false;
    if (active && rect().contains(at))
        accepted = DragOver(at.x(), at.y(), FDragInside ? dsDragMove : dsDragEnter);
    QObject* source = FDragObject;
    FArmed = FDragging = FDragInside = false;
    FDragObject = nullptr;
    RestoreCursorAfterDrag();
    HintsChanged();
    if (accepted) {
        if (OnDragDrop) OnDragDrop(this, source, at.x(), at.y());
        Drop(at.x(), at.y());
    } else if (!active && FClickToMove && FDragButton == Qt::LeftButton && MaySelect(FDragSource)) {
        // Moving by clicking: a click on one of the mover's pieces picks it up or puts it back.
        EndFloating();
        ClickedSquare(FDragSource);
    } else {
        DragCancelled();
    }
    if (OnEndDrag) OnEndDrag(this, accepted ? this : nullptr, at.x(), at.y());
}

// Escape or a lost pointer: the drag ends where the pointer last was, without a drop.
void TChessBrd::AbortDrag()
{
    FArmed = FDragging = FDragInside = false;
    FDragObject = nullptr;
    RestoreCursorAfterDrag();
    HintsChanged();
    DragCancelled();
    if (OnEndDrag) OnEndDrag(this, nullptr, FLastDragPoint.x(), FLastDragPoint.y());
}

void TChessBrd::RestoreCursorAfterDrag()
{
    // A busy cursor from before the drag comes back only while the computer still thinks.
    if (FCursorBeforeDrag == Qt::BusyCursor && !FBusyCursorShown) {
        if (FCursorSetBeforeBusy)
            setCursor(FCursorBeforeBusy);
        else
            unsetCursor();
    } else if (FBusyCursorShown) {
        setCursor(Qt::BusyCursor);
    } else if (FCursorSetBeforeDrag) {
        setCursor(FCursorBeforeDrag);
    } else {
        unsetCursor();
    }
}

void TChessBrd::Drop(int x, int y)
{
    EndFloating();
    const Square s = SquareAt(x, y);
    FDropTarget = s;
    if (s == FDragSource) {
        DrawPiece(FDragSource, BoardChars()[size_t(Num(FDragSource))]);
    } else if (!PlayPersonMove(FDragSource, s)) {
        // A host's OnDragOver accepted a square the rules refuse: the drag ended without a
        // move, as any refused drop.
        DrawPiece(FDragSource, BoardChars()[size_t(Num(FDragSource))]);
        if (OnIllegalMove) OnIllegalMove(this, FDragSource);
    }
}

void TChessBrd::DragCancelled()
{
    EndFloating();
    DrawPiece(FDragSource, BoardChars()[size_t(Num(FDragSource))]);
    if (OnIllegalMove) OnIllegalMove(this, FDragSource);
}

// ---- Move animation ---------------------------------------------------------------------------

void TChessBrd::AnimateExecutedMove(Square from, Square to)
{
    if (!FAnimateMoves || (!FSlidePersonMove && from == FDragSource && to == FDropTarget)) return;
    DrawGridLines();
    AnimateMove(from, to, FAnimationDelay);
}

void TChessBrd::AnimateMove(Square from, Square to, int delay)
{
    if (!FFloating) {
        const char letter = BoardChars()[size_t(Num(from))];
        const QPoint a = ToWindow(SquareOrigin(from).x(), SquareOrigin(from).y());
        const QPoint b = ToWindow(SquareOrigin(to).x(), SquareOrigin(to).y());
        if (isVisible()) repaint(QRect(SquareOrigin(from), QSize(FSizeOfSquare, FSizeOfSquare)));
        BeginFloating(PieceImageIndex(letter), a);
        if (letter == 'n' || letter == 'N') {
            SlideAlongX(a.x(), b.x(), a.y(), delay);
            SlideAlongY(a.y(), b.y(), b.x(), delay);
        } else {
            SlideLine(a.x(), a.y(), b.x(), b.y(), delay);
        }
    }
    // Also when a person's drag was under way: its image is taken down, and the next
    // drag-over lifts the piece again.
    EndFloating();
}

void TChessBrd::SlideAlongX(int a, int b, int y, int delay)
{
    const int step = a < b ? 1 : -1;
    for (int x = a;; x += step) {
        AnimationFrame(x, y, delay);
        if (x == b) break;
    }
}

void TChessBrd::SlideAlongY(int a, int b, int x, int delay)
{
    const int step = a < b ? 1 : -1;
    for (int y = a;; y += step) {
        AnimationFrame(x, y, delay);
        if (y == b) break;
    }
}

void TChessBrd::SlideLine(int x1, int y1, int x2, int y2, int delay)
{
    if (x1 == x2 && y1 == y2) return;
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dy) > std::abs(dx)) {
        const double stepX = double(dx) / std::abs(dy);
        double x = x1;
        const int sy = dy > 0 ? 1 : -1;
        for (int y = y1;; y += sy) {
            AnimationFrame(int(std::trunc(x)), y, delay);
            if (y == y2) break;
            x += stepX;
        }
    } else {
        const double stepY = double(dy) / std::abs(dx);
        double y = y1;
        const int sx = dx > 0 ? 1 : -1;
        for (int x = x1;; x += sx) {
            AnimationFrame(x, int(std::trunc(y)), delay);
            if (x == x2) break;
            y += stepY;
        }
    }
}

void TChessBrd::AnimationFrame(int x, int y, int delay)
{
    // A frame lasts until the millisecond tick it began in has moved on by more than the delay.
    // The window thread sleeps for what is left of it rather than spinning, and, woken early,
    // sleeps again; no message is processed either way.
    using namespace std::chrono;
    const steady_clock::time_point end
        = floor<milliseconds>(steady_clock::now()) + milliseconds(delay + 1);
    FFloating->move(x, y);
    if (FFloating->isVisible()) FFloating->repaint();
    if (OnAnimationFrame) OnAnimationFrame(x, y);
    if (delay <= 0) return;
    for (steady_clock::time_point now = steady_clock::now(); now < end; now = steady_clock::now())
        std::this_thread::sleep_for(end - now);
}

} // namespace quorvane
