// TChessBrd: the hints, painted over the board's picture when they are on. The canvas itself
// never holds them, so with the hints off the board shows exactly the picture it always did.
#include "board/ChessBoard.h"

#include <QPainter>

namespace quorvane {

namespace {

const QColor LastMoveTint(255, 214, 64, 110);
const QColor CheckRing(220, 20, 20);
const QColor TargetMark(20, 150, 60, 190);
const QColor TargetEdge(255, 255, 255, 210);

} // namespace

void TChessBrd::SetShowHints(bool v)
{
    if (v == FShowHints) return;
    FShowHints = v;
    update();
}

void TChessBrd::HintsChanged()
{
    // A suggested move holds only in the position it was made for.
    if (FSuggestedFrom != Square::None && FSuggestedFor != SuggestionKey()) {
        ClearSuggestedMove();
        return;
    }
    if (FShowHints) update();
}

TBoardHints TChessBrd::CurrentHints() const
{
    TBoardHints h;
    // The half-move that led to the position shown: White's of this move number when Black is
    // to move, else Black's of the move before.
    const bool white = !WhiteToMove();
    const int move = white ? CurrentMove() : CurrentMove() - 1;
    if (move >= 1 && move <= LastMove() && !(move == 1 && white && RecordBeginsWithBlack())) {
        const MoveInfo& e = MoveHistory(move, white);
        if (!e.PositionText.empty() && e.OldSq != Square::None && e.NewSq != Square::None) {
            h.LastFrom = e.OldSq;
            h.LastTo = e.NewSq;
        }
    }
    const char king = WhiteToMove() ? 'K' : 'k';
    for (int n = 1; n <= SquareCount; ++n) {
        if (BoardChars()[size_t(n)] != king) continue;
        if (SideToMoveInCheck()) h.CheckedKing = ToSquare(n);
        break;
    }
    // The squares the piece in hand may go to: dragged, or picked up by a click or a key.
    const Square held = FDragging ? FDragSource : Selected();
    if (held != Square::None) {
        for (int n = 1; n <= SquareCount; ++n)
            if (ToSquare(n) != held && IsLegalMove(held, ToSquare(n)))
                h.Targets.push_back(ToSquare(n));
    }
    return h;
}

// The piece of a square drawn again over what the hints put on its square, so that a tint or a
// ring lies under the piece.
void TChessBrd::RedrawPieceOver(QPainter& p, Square s)
{
    const int index = PieceImageIndex(BoardChars()[size_t(Num(s))]);
    if (index < 0 || (FDragging && s == FDragSource)) return;
    EnsurePieceImages();
    const int d = (FSizeOfSquare - FPieceCellSize) / 2;
    p.save();
    p.setClipRect(QRect(SquareOrigin(s), QSize(FSizeOfSquare, FSizeOfSquare)));
    p.drawPixmap(SquareOrigin(s) + QPoint(d, d), FPieceImages[size_t(index)]);
    p.restore();
}

void TChessBrd::PaintHints(QPainter& p)
{
    const TBoardHints h = CurrentHints();
    const int s = FSizeOfSquare;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (Square sq : { h.LastFrom, h.LastTo }) {
        if (sq == Square::None) continue;
        p.fillRect(QRect(SquareOrigin(sq), QSize(s, s)), LastMoveTint);
        RedrawPieceOver(p, sq);
    }
    if (h.CheckedKing != Square::None) {
        const QRectF r(SquareOrigin(h.CheckedKing), QSizeF(s, s));
        const qreal width = std::max(2.0, s / 12.0);
        p.setPen(QPen(CheckRing, width));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(width, width, -width, -width));
        RedrawPieceOver(p, h.CheckedKing);
    }
    for (Square sq : h.Targets) {
        const QRectF r(SquareOrigin(sq), QSizeF(s, s));
        p.setPen(QPen(TargetEdge, 1));
        if (BoardChars()[size_t(Num(sq))] == ' ') {
            // An empty square: a dot in its middle.
            p.setBrush(TargetMark);
            const qreal radius = std::max(3.0, s / 7.0);
            p.drawEllipse(r.center(), radius, radius);
        } else {
            // A capture: a ring round the piece.
            p.setBrush(Qt::NoBrush);
            const qreal width = std::max(2.0, s / 14.0);
            p.setPen(QPen(TargetMark, width));
            p.drawEllipse(r.adjusted(width, width, -width, -width));
        }
    }
    p.restore();
}

} // namespace quorvane
