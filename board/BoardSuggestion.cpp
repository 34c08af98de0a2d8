// TChessBrd: the mark of a move suggested to the person (a hint asked for), painted over the
// board's picture whether or not the hints are on. It is a ring round each of the two squares
// cut from the other colour's square picture (the skin's own squares), edged in white and black
// so that it shows on every skin.
#include "board/ChessBoard.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvane {

std::string TChessBrd::SuggestionKey() const
{
    return Position() + (WhiteToMove() ? 'w' : 'b') + std::to_string(CurrentMove());
}

void TChessBrd::SetSuggestedMove(Square from, Square to)
{
    if (from == Square::None || to == Square::None) {
        ClearSuggestedMove();
        return;
    }
    FSuggestedFrom = from;
    FSuggestedTo = to;
    FSuggestedFor = SuggestionKey();
    update();
}

void TChessBrd::ClearSuggestedMove()
{
    if (FSuggestedFrom == Square::None) return;
    FSuggestedFrom = FSuggestedTo = Square::None;
    FSuggestedFor.clear();
    update();
}

std::pair<Square, Square> TChessBrd::SuggestedMove() const
{
    if (FSuggestedFrom == Square::None || FSuggestedFor != SuggestionKey())
        return { Square::None, Square::None };
    return { FSuggestedFrom, FSuggestedTo };
}

void TChessBrd::PaintSuggestedMove(QPainter& p)
{
    const auto [from, to] = SuggestedMove();
    if (from == Square::None) return;
    const int s = FSizeOfSquare;
    const qreal width = std::max(3.0, s / 8.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (Square sq : { from, to }) {
        const QRectF r(SquareOrigin(sq), QSizeF(s, s));
        const QRectF outer = r.adjusted(1, 1, -1, -1);
        const QRectF inner = outer.adjusted(width, width, -width, -width);
        QPainterPath ring;
        ring.addRoundedRect(outer, width, width);
        ring.addRoundedRect(inner, width / 2, width / 2);
        // The ring shows the squares of the other colour: on a light square the dark picture.
        const bool light = IsLightSquare(sq);
        const QImage& picture = light ? FSquareDark : FSquareLight;
        QBrush brush = HasPicture(picture) ? QBrush(picture)
                                           : QBrush(light ? FSquareColorDark : FSquareColorLight);
        p.setPen(Qt::NoPen);
        p.fillPath(ring, brush);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 230), 1.5));
        p.drawRoundedRect(outer, width, width);
        p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
        p.drawRoundedRect(inner, width / 2, width / 2);
    }
    p.restore();
}

} // namespace quorvane
