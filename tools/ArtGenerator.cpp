// Draws the program's own pictures:
//   art/splash.png      408 x 29  the splash strip; its top-left pixel is the colour cut away
//   art/logo.png        150 x 52  the product logo (with alpha)
//   art/icon32.png       32 x 32  the program icon (with alpha)
//   icons/quorvane-N.png          the same icon at 16, 22, 24, 48, 64, 128 and 256 pixels
//   glyphs/NAME.png               the button glyphs (with alpha), 20 x 20 for the side panel and
//                                 28 x 28 for the players panel and the dialogs
//   glyphs/NAME@2x.png            the same glyphs drawn at twice the resolution, for screens of
//                                 two device pixels per pixel (Qt's icons pick them up by name)
//
// Letters and the knight come from Debian's FreeFont (fonts-freefont-ttf), loaded from its
// files so that the output does not depend on the fonts of the machine; everything else is
// drawn with paths. The same fonts give the same pictures byte for byte.
//
// Usage: make_art RESOURCES_DIR [FONT_DIR]
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The program's colours: the navy of the board's dark squares, gold, ivory.
const QColor Navy(20, 33, 61);
const QColor NavyLight(47, 76, 128);
const QColor Gold(226, 178, 64);
const QColor GoldLight(250, 224, 140);
const QColor GoldDark(160, 112, 28);
const QColor Ivory(252, 248, 236);
const QColor IvoryShade(214, 206, 186);
const QColor Edge(16, 20, 32);
const QColor Silver(192, 192, 192);
const QRgb SplashCutColor = qRgb(255, 0, 255);

const double Pi = 3.14159265358979323846;

struct Fonts {
    QString serif;
    QString serifBold;
};

bool LoadFont(const QString& file, QString& family)
{
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) return false;
    family = QFontDatabase::applicationFontFamilies(id).value(0);
    return !family.isEmpty();
}

// Fonts are drawn at a large size and their paths scaled down, which keeps outlines exact.
constexpr double FontUnits = 1000;

QFont MakeFont(const QString& family, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(int(FontUnits));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Text as a path, scaled so that its letters are the given number of pixels high (the font's
// nominal size), its left edge at x and its base line at y.
QPainterPath TextPath(const QString& family, bool bold, const QString& text, double pixels,
    double x, double y, double letterSpacing = 0)
{
    const QFont font = MakeFont(family, bold);
    QPainterPath path;
    if (letterSpacing == 0) {
        path.addText(0, 0, font, text);
    } else {
        QFont spaced = font;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * FontUnits / pixels);
        path.addText(0, 0, spaced, text);
    }
    QTransform scale;
    scale.translate(x, y);
    scale.scale(pixels / FontUnits, pixels / FontUnits);
    return scale.map(path);
}

// A path fitted into a box, keeping its proportions, centred horizontally, standing on the box's
// lower edge.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box)
{
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.bottom());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.bottom());
    return t.map(path);
}

// A chess symbol of the serif font (the solid, "black" ones carry the inner lines).
QPainterPath ChessSymbol(const Fonts& fonts, char16_t symbol)
{
    QPainterPath path;
    path.addText(0, 0, MakeFont(fonts.serif), QString(QChar(symbol)));
    return path.simplified();
}

QPainterPath Stroked(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

// Everything a symbol encloses, its inner lines filled in: the union of its rings, each filled
// on its own.
QPainterPath Outer(const QPainterPath& path)
{
    QPainterPath outer;
    for (const QPolygonF& ring : path.toSubpathPolygons()) {
        QPainterPath filled;
        filled.addPolygon(ring);
        filled.closeSubpath();
        outer = outer.united(filled);
    }
    return outer.simplified();
}

QLinearGradient Vertical(double top, double bottom, const QColor& a, const QColor& b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

bool Save(const QImage& image, const QString& file)
{
    if (image.save(file, "PNG")) return true;
    std::fprintf(stderr, "make_art: cannot write %s\n", qPrintable(file));
    return false;
}

// A piece from a symbol: a light body, a dark edge, its inner lines dark.
void DrawPiece(QPainter& p, const QPainterPath& symbol, const QPainterPath& body, double edge)
{
    const QRectF box = body.boundingRect();
    p.strokePath(body, QPen(Edge, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(body, QBrush(Vertical(box.top(), box.bottom(), Ivory, IvoryShade)));
    p.fillPath(body.subtracted(symbol), Edge);
}

// ---------------------------------------------------------------------------------------------
// The icon: a knight on a rounded navy square with a gold rim.

QImage Icon(int size, const Fonts& fonts)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double s = size;
    const double rim = std::max(1.0, s / 22);
    const double inset = std::max(0.5, s / 64);
    const QRectF tile(inset, inset, s - 2 * inset, s - 2 * inset);
    const double radius = s * 0.2;

    // Tile: navy, lighter towards the top, a gold rim.
    QPainterPath square;
    square.addRoundedRect(tile, radius, radius);
    p.fillPath(square, Edge);
    QPainterPath inner;
    const QRectF innerRect = tile.adjusted(rim, rim, -rim, -rim);
    inner.addRoundedRect(innerRect, radius - rim, radius - rim);
    QPainterPath rimPath = square.subtracted(inner);
    p.fillPath(rimPath, QBrush(Vertical(tile.top(), tile.bottom(), GoldLight, GoldDark)));
    p.fillPath(inner, QBrush(Vertical(innerRect.top(), innerRect.bottom(), NavyLight, Navy)));

    // A faint chequer on the lower half from 48 pixels up, where it can be seen.
    if (size >= 48) {
        p.save();
        p.setClipPath(inner);
        const double cell = s / 8;
        for (int row = 4; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if ((row + col) % 2 == 0)
                    p.fillRect(
                        QRectF(col * cell, row * cell, cell, cell), QColor(255, 255, 255, 20));
        p.restore();
    }

    // The knight: ivory body, dark outline, a soft shadow on the tile.
    const QPainterPath knight = ChessSymbol(fonts, 0x265E);
    const double margin = s * (size <= 24 ? 0.14 : 0.16);
    const QRectF box(margin, margin * 0.85, s - 2 * margin, s - 2 * margin + margin * 0.15);
    const QPainterPath fitted = FitInto(knight, box);
    const QPainterPath body = Outer(fitted);
    p.fillPath(body.translated(s / 40, s / 30), QColor(0, 0, 0, 90));
    DrawPiece(p, size >= 22 ? fitted : body, body, 2 * std::max(1.0, s / 28));
    return image;
}

// ---------------------------------------------------------------------------------------------
// The logo: the name in a serif face over a chequered rule.

QImage Logo(const Fonts& fonts)
{
    QImage image(150, 52, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath name = TextPath(fonts.serifBold, true, QStringLiteral("Quorvane"), 34, 0, 0);
    name = FitInto(name, QRectF(3, 4, 144, 31));
    p.fillPath(name.translated(1.2, 1.2), GoldDark);
    p.strokePath(name, QPen(Gold, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(name, QBrush(Vertical(4, 35, NavyLight, Navy)));

    // A rule of board squares, navy and gold, fading out at both ends.
    const double cell = 6;
    const double top = 40;
    const int cells = 24;
    const double left = (150 - cells * cell) / 2;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < cells; ++col) {
            const double fromCentre = std::abs(col + 0.5 - cells / 2.0) / (cells / 2.0);
            const int alpha = int(255 * (1 - fromCentre * fromCentre));
            QColor color = (row + col) % 2 == 0 ? Navy : Gold;
            color.setAlpha(alpha);
            p.fillRect(QRectF(left + col * cell, top + row * cell, cell, cell), color);
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// The splash strip: a knight medallion on the left, a band with the name and a chequered tail,
// and a king standing taller than the band at the right end. Outside the shape every pixel has
// the cut colour exactly; the shape's own edge is hard (no pixel blends with the cut colour) and
// dark, so that it stands out on any desktop.

constexpr int SplashWidth = 408;
constexpr int SplashHeight = 29;

struct SplashParts {
    QPainterPath medallion;
    QPainterPath band;
    QPainterPath king; // the symbol, with its inner lines
    QPainterPath kingBody; // its silhouette
    QPainterPath shape; // what the window shows
};

SplashParts SplashLayout(const Fonts& fonts)
{
    SplashParts parts;
    parts.medallion.addEllipse(QPointF(14.5, 14.5), 14.5, 14.5);
    parts.band.addRoundedRect(QRectF(14, 4, 374, 21), 10.5, 10.5);
    parts.king = FitInto(ChessSymbol(fonts, 0x265A), QRectF(384, 1.2, 22, 26.6));
    parts.kingBody = Outer(parts.king);
    const QPainterPath kingEdge = parts.kingBody.united(Stroked(parts.kingBody, 2.4));
    parts.shape = parts.medallion.united(parts.band).united(kingEdge).simplified();
    return parts;
}

QImage Splash(const Fonts& fonts)
{
    const SplashParts parts = SplashLayout(fonts);

    QImage art(SplashWidth, SplashHeight, QImage::Format_ARGB32);
    art.fill(Edge);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(parts.band, QBrush(Vertical(4, 25, NavyLight, Navy)));

        // The chequered tail: board squares in navy and silver, fading in towards the king.
        p.save();
        QPainterPath inside;
        inside.addRoundedRect(QRectF(15.5, 5.5, 371, 18), 9, 9);
        p.setClipPath(inside);
        const double cell = 6;
        for (int col = 0; col < 24; ++col) {
            for (int row = 0; row < 3; ++row) {
                const double x = 388 - (col + 1) * cell;
                const int alpha = std::max(0, 190 - col * 8);
                QColor color = (row + col) % 2 == 0 ? Silver : Navy;
                color.setAlpha(alpha);
                p.fillRect(QRectF(x, 5.5 + row * cell, cell, cell), color);
            }
        }
        p.restore();
        p.strokePath(parts.band, QPen(Gold, 1.6));

        // Medallion: a gold ring around a knight.
        p.fillPath(parts.medallion, Edge);
        QPainterPath disc;
        disc.addEllipse(QPointF(14.5, 14.5), 12.6, 12.6);
        p.fillPath(disc, QBrush(Vertical(2, 27, NavyLight, Navy)));
        p.strokePath(disc, QPen(Gold, 1.4));
        const QPainterPath knight = FitInto(ChessSymbol(fonts, 0x265E), QRectF(5.5, 4.5, 18, 20));
        DrawPiece(p, knight, Outer(knight), 1.6);

        DrawPiece(p, parts.king, parts.kingBody, 2.4);

        // The name, and a word on what is coming.
        const QPainterPath name
            = TextPath(fonts.serifBold, true, QStringLiteral("Quorvane"), 19, 36, 20.5, 0.6);
        p.fillPath(name.translated(1, 1), Edge);
        p.fillPath(name, QBrush(Vertical(6, 21, GoldLight, Gold)));
        const QPainterPath words = TextPath(
            fonts.serif, false, QStringLiteral("setting up the board\u2026"), 12, 124, 19);
        p.fillPath(words, QColor(214, 222, 238));
    }

    // Coverage of the shape, without blending: a pixel is in when the shape covers half of it.
    QImage coverage(SplashWidth, SplashHeight, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(parts.shape, Qt::black);
    }
    QImage strip(SplashWidth, SplashHeight, QImage::Format_RGB32);
    for (int y = 0; y < SplashHeight; ++y) {
        for (int x = 0; x < SplashWidth; ++x) {
            const bool inside = coverage.constScanLine(y)[x] >= 128;
            QRgb color = inside ? art.pixel(x, y) : SplashCutColor;
            // The strip's own colours never equal the cut colour.
            if (inside && qRed(color) == 255 && qGreen(color) == 0 && qBlue(color) == 255)
                color = qRgb(254, 0, 255);
            strip.setPixel(x, y, color);
        }
    }
    return strip;
}

// ---------------------------------------------------------------------------------------------
// Button glyphs. One family: each symbol is a few layers drawn in a 20 x 20 design box, light
// (ivory, or a tint for Play and Cancel) with a dark edge and a soft shadow, details in the
// edge's colour and small accents in gold. The edge keeps them readable on a dark skin frame
// and on a grey panel alike.

enum class Fill { Light, Shade, Accent, Dark, Green, Red };

struct Layer {
    QPainterPath path;
    Fill fill;
};

struct Glyph {
    const char* name;
    int size;
    std::vector<Layer> layers;
};

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath RoundRect(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath Circle(double x, double y, double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath Mirrored(const QPainterPath& path)
{
    QTransform t(-1, 0, 0, 1, 20, 0);
    return t.map(path);
}

QPainterPath ArrowLeft()
{
    return Polygon(
        { { 2, 10 }, { 9.5, 3 }, { 9.5, 7 }, { 17.5, 7 }, { 17.5, 13 }, { 9.5, 13 }, { 9.5, 17 } });
}

std::vector<Layer> Printer()
{
    QPainterPath paperOut = RoundRect(5.5, 11.5, 9, 6.5, 0.6);
    QPainterPath lines;
    lines.addRect(7, 13.6, 6, 0.9);
    lines.addRect(7, 15.6, 4.5, 0.9);
    return {
        { RoundRect(5.5, 2, 9, 7, 0.6), Fill::Light },
        { RoundRect(2, 7, 16, 8, 1.8), Fill::Shade },
        { Circle(15.2, 9.6, 0.9), Fill::Accent },
        { paperOut, Fill::Light },
        { lines, Fill::Dark },
    };
}

QPainterPath Gear()
{
    const QPointF c(10, 10);
    const int teeth = 8;
    const double outer = 8.2, inner = 6.2;
    QPolygonF polygon;
    for (int i = 0; i < teeth; ++i) {
        const double a = 2 * Pi * i / teeth;
        const double half = Pi / teeth;
        auto at = [&](double angle, double r) {
            return QPointF(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        };
        polygon << at(a - half * 0.95, inner) << at(a - half * 0.5, outer)
                << at(a + half * 0.5, outer) << at(a + half * 0.95, inner);
    }
    QPainterPath gear;
    gear.addPolygon(polygon);
    gear.closeSubpath();
    return gear.subtracted(Circle(10, 10, 2.6)).simplified();
}

std::vector<Layer> About()
{
    QPainterPath letter = Circle(10, 5.6, 1.5);
    letter.addRoundedRect(QRectF(8.7, 8.3, 2.6, 7.2), 0.6, 0.6);
    letter.addRect(7.6, 8.3, 2, 1.3);
    letter.addRect(7.6, 14.2, 4.8, 1.3);
    return { { Circle(10, 10, 8.3), Fill::Light }, { letter.simplified(), Fill::Dark } };
}

std::vector<Layer> NewGame(const Fonts& fonts)
{
    const QPainterPath pawn = Outer(FitInto(ChessSymbol(fonts, 0x265F), QRectF(2, 3.5, 12, 14)));
    QPainterPath plus;
    plus.addRect(12.6, 2.6, 2.4, 7);
    plus.addRect(10.3, 4.9, 7, 2.4);
    plus.setFillRule(Qt::WindingFill);
    return { { pawn, Fill::Light }, { plus.simplified(), Fill::Accent } };
}

std::vector<Layer> Restart()
{
    // A ring turning back to its start: three quarters round, the arrow head at its end
    // pointing into the gap.
    const QPointF c(10, 10.5);
    const double r = 6;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const double startDegrees = 105, sweepDegrees = 290;
    QPainterPath arc;
    arc.arcMoveTo(box, startDegrees);
    arc.arcTo(box, startDegrees, sweepDegrees);
    const QPainterPath ring = Stroked(arc, 2.3);
    // At the end the ring runs anticlockwise; on the screen (y down) that is (-sin, -cos).
    const double a = (startDegrees + sweepDegrees - 360) * Pi / 180;
    const QPointF end(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    const QPointF along(-std::sin(a), -std::cos(a));
    const QPointF across(std::cos(a), -std::sin(a));
    const QPainterPath head = Polygon(
        { end + across * 3.5 - along * 0.3, end + along * 4, end - across * 3.5 - along * 0.3 });
    return { { ring.united(head).simplified(), Fill::Light } };
}

std::vector<Layer> Floppy()
{
    QPainterPath body = RoundRect(2.5, 2.5, 15, 15, 1.6)
                            .subtracted(Polygon({ { 14, 1 }, { 19, 1 }, { 19, 6 } }))
                            .simplified();
    QPainterPath shutter = RoundRect(6, 2.5, 7.5, 5, 0.5);
    QPainterPath hole;
    hole.addRect(10.2, 3.4, 1.8, 3.2);
    QPainterPath label = RoundRect(5, 10, 10, 7.5, 0.6);
    QPainterPath lines;
    lines.addRect(6.5, 12, 7, 0.9);
    lines.addRect(6.5, 14.2, 7, 0.9);
    return {
        { body, Fill::Shade },
        { shutter, Fill::Light },
        { hole, Fill::Dark },
        { label, Fill::Light },
        { lines, Fill::Dark },
    };
}

std::vector<Layer> Folder()
{
    QPainterPath back
        = Polygon({ { 2, 4 }, { 7.8, 4 }, { 9.6, 6 }, { 17.2, 6 }, { 17.2, 16.5 }, { 2, 16.5 } });
    QPainterPath front = Polygon({ { 4.8, 9 }, { 19, 9 }, { 16.2, 16.5 }, { 2, 16.5 } });
    return { { back, Fill::Shade }, { front, Fill::Light } };
}

std::vector<Layer> ExitDoor()
{
    // A door frame, the door swung open into the room, and an arrow leaving through it.
    QPainterPath frame = RoundRect(2, 2, 10, 16, 0.8).subtracted(RoundRect(4, 4, 6, 12, 0.3));
    QPainterPath opening = RoundRect(4, 4, 6, 12, 0.3);
    QPainterPath door = Polygon({ { 4, 4 }, { 8.4, 2.6 }, { 8.4, 18.6 }, { 4, 16 } });
    QPainterPath knob = Circle(7.3, 10.6, 0.75);
    QPainterPath arrow = Polygon({ { 10, 8.6 }, { 13.4, 8.6 }, { 13.4, 5.6 }, { 18.6, 10.5 },
        { 13.4, 15.4 }, { 13.4, 12.4 }, { 10, 12.4 } });
    return {
        { frame, Fill::Shade },
        { opening, Fill::Dark },
        { door, Fill::Light },
        { knob, Fill::Accent },
        { arrow, Fill::Accent },
    };
}

std::vector<Layer> PlayTriangle()
{
    // A rounded triangle pointing right.
    QPainterPath triangle = Polygon({ { 5, 3 }, { 17.5, 10 }, { 5, 17 } });
    QPainterPathStroker round;
    round.setWidth(2.2);
    round.setJoinStyle(Qt::RoundJoin);
    return { { triangle.united(round.createStroke(triangle)).simplified(), Fill::Green } };
}

std::vector<Layer> CancelCross()
{
    QPainterPath cross;
    cross.moveTo(4.5, 4.5);
    cross.lineTo(15.5, 15.5);
    cross.moveTo(15.5, 4.5);
    cross.lineTo(4.5, 15.5);
    return { { Stroked(cross, 4, Qt::RoundCap), Fill::Red } };
}

QBrush FillBrush(Fill fill)
{
    switch (fill) {
    case Fill::Light:
        return QBrush(Vertical(2, 18, QColor(255, 255, 255), QColor(212, 220, 234)));
    case Fill::Shade:
        return QBrush(Vertical(2, 18, QColor(206, 214, 230), QColor(150, 162, 188)));
    case Fill::Accent:
        return QBrush(Vertical(2, 18, GoldLight, QColor(214, 150, 40)));
    case Fill::Dark:
        return QBrush(Edge);
    case Fill::Green:
        return QBrush(Vertical(3, 17, QColor(190, 246, 170), QColor(64, 176, 72)));
    case Fill::Red:
        return QBrush(Vertical(3, 17, QColor(255, 190, 180), QColor(216, 64, 56)));
    }
    return QBrush();
}

// ratio: device pixels per pixel of the picture (2 for the "@2x" pictures).
QImage DrawGlyph(const Glyph& glyph, int ratio = 1)
{
    QImage image(glyph.size * ratio, glyph.size * ratio, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = glyph.size * ratio / 20.0;
    p.scale(scale, scale);
    // Widths in pixels, whatever the glyph's size.
    const double edge = 2.6 * ratio / scale;
    const double shadowOffset = 0.9 * ratio / scale;

    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const Layer& layer : glyph.layers)
        if (layer.fill != Fill::Dark) all.addPath(layer.path);
    all = all.simplified();
    const QPainterPath silhouette
        = all.united(Stroked(all, edge, Qt::RoundCap)).translated(shadowOffset, shadowOffset);
    p.fillPath(silhouette, QColor(0, 0, 0, 80));

    for (const Layer& layer : glyph.layers) {
        if (layer.fill == Fill::Dark) {
            p.fillPath(layer.path, FillBrush(Fill::Dark));
            continue;
        }
        p.strokePath(layer.path, QPen(Edge, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(layer.path, FillBrush(layer.fill));
    }
    return image;
}

std::vector<Glyph> Glyphs(const Fonts& fonts)
{
    return {
        { "MoveBack", 20, { { ArrowLeft(), Fill::Light } } },
        { "MoveForward", 20, { { Mirrored(ArrowLeft()), Fill::Light } } },
        { "Print", 20, Printer() },
        { "Options", 20, { { Gear(), Fill::Light } } },
        { "About", 20, About() },
        { "NewGame", 20, NewGame(fonts) },
        { "Restart", 20, Restart() },
        { "SaveGame", 20, Floppy() },
        { "OpenGame", 20, Folder() },
        { "Exit", 20, ExitDoor() },
        { "Play", 28, PlayTriangle() },
        { "Cancel", 28, CancelCross() },
        { "ExitPanel", 28, ExitDoor() },
        { "Save", 28, Floppy() },
        { "Open", 28, Folder() },
    };
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_art RESOURCES_DIR [FONT_DIR]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir fontDir(argc > 2 ? QString::fromLocal8Bit(argv[2])
                                : QStringLiteral("/usr/share/fonts/truetype/freefont"));
    Fonts fonts;
    for (const auto& [file, family] : { std::pair { "FreeSerif.ttf", &fonts.serif },
             std::pair { "FreeSerifBold.ttf", &fonts.serifBold } }) {
        if (!LoadFont(fontDir.filePath(QString::fromLatin1(file)), *family)) {
            std::fprintf(stderr, "make_art: cannot load %s\n",
                qPrintable(fontDir.filePath(QString::fromLatin1(file))));
            return 1;
        }
    }
    for (const char* folder : { "art", "icons", "glyphs" }) {
        if (!out.mkpath(QString::fromLatin1(folder))) {
            std::fprintf(stderr, "make_art: cannot write %s\n",
                qPrintable(out.filePath(QString::fromLatin1(folder))));
            return 1;
        }
    }

    bool ok = Save(Splash(fonts), out.filePath(QStringLiteral("art/splash.png")));
    ok = Save(Logo(fonts), out.filePath(QStringLiteral("art/logo.png"))) && ok;
    ok = Save(Icon(32, fonts), out.filePath(QStringLiteral("art/icon32.png"))) && ok;
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        const QString file = QStringLiteral("icons/quorvane-%1.png").arg(size);
        ok = Save(Icon(size, fonts), out.filePath(file)) && ok;
    }
    for (const Glyph& glyph : Glyphs(fonts)) {
        const QString file = QStringLiteral("glyphs/%1.png").arg(QString::fromLatin1(glyph.name));
        ok = Save(DrawGlyph(glyph), out.filePath(file)) && ok;
        const QString twice
            = QStringLiteral("glyphs/%1@2x.png").arg(QString::fromLatin1(glyph.name));
        ok = Save(DrawGlyph(glyph, 2), out.filePath(twice)) && ok;
    }
    return ok ? 0 : 1;
}
