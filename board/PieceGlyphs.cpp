#include "board/PieceGlyphs.h"

#include "board/PieceTones.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <array>

namespace quorvane {

namespace {

using namespace piecetones;

// Sizes as fractions of the cell, as in a 40-pixel cell: the symbols fit 36.5 pixels and stand
// on a line 1.5 pixels above the cell's foot.
constexpr double Fit = 36.5 / 40;
constexpr double Foot = 1.5 / 40;
constexpr double Rim = 1.0 / 40; // the black pieces' light edge
constexpr double Inset = 1.6 / 40; // how far the black pieces' inner lines stay from the edge

const std::array<char16_t, 6> OutlineSymbols { 0x2659, 0x2658, 0x2657, 0x2656, 0x2655, 0x2654 };
const std::array<char16_t, 6> SolidSymbols { 0x265F, 0x265E, 0x265D, 0x265C, 0x265B, 0x265A };

QFont SymbolFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("FreeSerif"), QStringLiteral("DejaVu Sans") });
    font.setPixelSize(100);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QPainterPath Symbol(const QFont& font, char16_t symbol)
{
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(symbol)));
    return path;
}

} // namespace

QImage GlyphPiece(int kind, bool white, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (kind < 0 || kind > 5 || pixels <= 0) return image;

    // One scale for every kind, from the tallest symbol (the king), so that the pieces keep
    // their sizes to one another.
    const QFont font = SymbolFont();
    const QRectF king = Symbol(font, SolidSymbols[5]).boundingRect();
    const double scale = Fit * pixels / std::max(king.width(), king.height());
    QPainterPath solid = Symbol(font, SolidSymbols[size_t(kind)]);
    QPainterPath outline = Symbol(font, OutlineSymbols[size_t(kind)]);
    const QRectF box = solid.boundingRect();
    QTransform place;
    place.translate(
        pixels / 2.0 - box.center().x() * scale, pixels * (1 - Foot) - box.bottom() * scale);
    place.scale(scale, scale);
    solid = place.map(solid);
    outline = place.map(outline);
    const QRectF body = solid.boundingRect();

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QLinearGradient shade(0, body.top(), 0, body.bottom());
    if (white) {
        shade.setColorAt(0, IvoryTop);
        shade.setColorAt(1, IvoryBottom);
        p.fillPath(solid, shade);
        p.fillPath(outline, Ink);
    } else {
        QPainterPathStroker rim;
        rim.setWidth(2 * Rim * pixels);
        rim.setJoinStyle(Qt::RoundJoin);
        p.fillPath(rim.createStroke(solid).united(solid), BlackEdge);
        shade.setColorAt(0, EbonyTop);
        shade.setColorAt(1, EbonyBottom);
        p.fillPath(solid, shade);
        // The outline symbol's inner lines, kept clear of the edge, in a pale tone.
        QPainterPathStroker edge;
        edge.setWidth(2 * Inset * pixels);
        const QPainterPath inner = solid.subtracted(edge.createStroke(solid));
        p.fillPath(outline.intersected(inner), BlackDetail);
    }
    return image;
}

} // namespace quorvane
