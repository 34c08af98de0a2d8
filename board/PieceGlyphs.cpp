#include "board/PieceGlyphs.h"

#include "board/PieceTones.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <array>
#include <cstdlib>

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

// The first and the last row of a picture that hold a pixel of the piece.
struct Rows {
    int Top = 0;
    int Bottom = -1;
    int Count() const { return Bottom - Top + 1; }
};

template <typename IsPiece> Rows PieceRows(const QImage& picture, IsPiece isPiece)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    Rows rows { image.height(), -1 };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isPiece(image.pixel(x, y))) {
                rows.Top = std::min(rows.Top, y);
                rows.Bottom = std::max(rows.Bottom, y);
                break;
            }
    return rows;
}

} // namespace

QImage GlyphPiece(int kind, bool white, int pixels, double zoom, double drop)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (kind < 0 || kind > 5 || pixels <= 0) return image;

    // One scale for every kind, from the tallest symbol (the king), so that the pieces keep
    // their sizes to one another.
    const QFont font = SymbolFont();
    const QRectF king = Symbol(font, SolidSymbols[5]).boundingRect();
    const double scale = zoom * Fit * pixels / std::max(king.width(), king.height());
    QPainterPath solid = Symbol(font, SolidSymbols[size_t(kind)]);
    QPainterPath outline = Symbol(font, OutlineSymbols[size_t(kind)]);
    const QRectF box = solid.boundingRect();
    QTransform place;
    place.translate(pixels / 2.0 - box.center().x() * scale,
        pixels * (1 - Foot) + drop * pixels - box.bottom() * scale);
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

QImage GlyphPieceLike(int kind, bool white, const QImage& mask, double ratio)
{
    const int cell = mask.height();
    const int pixels = qRound(std::max(cell, 1) * ratio);
    double zoom = 1, drop = 0;
    const Rows piece = PieceRows(mask, [](QRgb p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
    if (piece.Count() > 0 && cell > 0) {
        // The symbol as it would stand in the cell at one device pixel per pixel, against the
        // set's piece: the heights give the zoom, the feet the drop.
        const QImage plain = GlyphPiece(kind, white, cell);
        const Rows symbol = PieceRows(plain, [](QRgb p) { return qAlpha(p) >= 128; });
        // A set drawn from these symbols (the main window's) differs from them by its edges'
        // shading only, a few rows: it keeps the symbols' own size.
        const int near = std::max(cell / 10, 1);
        const bool same = std::abs(piece.Count() - symbol.Count()) <= near
            && std::abs(piece.Bottom - symbol.Bottom) <= near;
        if (symbol.Count() > 0 && !same) {
            zoom = double(piece.Count()) / symbol.Count();
            drop = double(piece.Bottom - symbol.Bottom) / cell;
        }
    }
    QImage image = GlyphPiece(kind, white, pixels, zoom, drop);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace quorvane
