// Draws the main window's piece set "MainPieceSet": a 240 x 160 picture, 24 bits per pixel, of
// 6 x 4 cells of 40 pixels. Columns: pawn, knight, bishop, rook, queen, king. Rows: white pieces,
// their masks, black pieces, their masks. A mask is black where the piece is and pure white
// elsewhere; the board shows a piece pixel wherever its mask pixel is not pure white.
//
// The shapes are the chess symbols of FreeSerif (Debian's fonts-freefont-ttf), loaded from its
// file so that the output does not depend on the fonts of the machine. Every cell is drawn
// Oversample times larger and then averaged down: a pixel belongs to the piece when at least half
// of it is covered, and takes the mean colour of its covered part only, so that the edge of a
// piece carries no trace of a background and reads the same on every square.
//
// White pieces: an ivory body (the solid symbol's silhouette) with the outline symbol's lines in
// near-black. Black pieces: the solid symbol in near-black, its inner lines in pale grey, ringed
// by a thin light edge so that they stand out on dark squares.
//
// Usage: make_mainpieceset OUTPUT.png [FONT.ttf]
#include "board/PieceTones.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Cell = 40;
constexpr int Oversample = 8;
constexpr int Big = Cell * Oversample;
// The tallest and widest symbols fit this box; all pieces share one scale and one base line.
constexpr double FitPixels = 36.5;
constexpr double BaseLine = Cell - 1.5; // the pieces stand on this line of the cell
// The white pieces' inner lines are thinned by this much on each side (cell pixels), so that the
// busy symbols (queen, bishop) stay mostly light; their outer outline keeps its full width.
constexpr double InnerLineThinning = 0.3;
constexpr double OuterOutline = 1.6; // the outline band measured from the piece's edge
// Width of the light edge around the black pieces (cell pixels).
constexpr double BlackRim = 1.0;

const QColor Background(0, 112, 84); // behind the pieces; the masks make it transparent
const QColor EdgeTone(150, 140, 124);
using namespace quorvane::piecetones;

const std::array<char16_t, 6> OutlineSymbols { 0x2659, 0x2658, 0x2657, 0x2656, 0x2655, 0x2654 };
const std::array<char16_t, 6> SolidSymbols { 0x265F, 0x265E, 0x265D, 0x265C, 0x265B, 0x265A };

QPainterPath SymbolPath(const QFont& font, char16_t symbol)
{
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(symbol)));
    return path;
}

// One boolean layer of a big cell.
using Layer = std::vector<bool>;

size_t At(int x, int y) { return size_t(y) * Big + size_t(x); }

Layer Paint(const std::function<void(QPainter&)>& draw)
{
    QImage ink(Big, Big, QImage::Format_Grayscale8);
    ink.fill(255);
    {
        QPainter p(&ink);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    Layer layer(size_t(Big) * Big);
    for (int y = 0; y < Big; ++y) {
        const uchar* line = ink.constScanLine(y);
        for (int x = 0; x < Big; ++x)
            layer[At(x, y)] = line[x] < 128;
    }
    return layer;
}

// Everything that a flood from the cell's edge cannot reach through the ink.
Layer FillHoles(const Layer& ink)
{
    Layer outside(ink.size(), false);
    std::vector<int> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= Big || y >= Big || outside[At(x, y)] || ink[At(x, y)]) return;
        outside[At(x, y)] = true;
        stack.push_back(y * Big + x);
    };
    for (int i = 0; i < Big; ++i)
        push(i, 0), push(i, Big - 1), push(0, i), push(Big - 1, i);
    while (!stack.empty()) {
        const int here = stack.back();
        stack.pop_back();
        const int x = here % Big, y = here / Big;
        push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
    }
    Layer inside(ink.size());
    for (size_t i = 0; i < ink.size(); ++i)
        inside[i] = !outside[i];
    return inside;
}

// The layer grown by a disc of the given radius (big pixels).
Layer Dilate(const Layer& layer, int radius)
{
    Layer grown(layer.size(), false);
    for (int y = 0; y < Big; ++y)
        for (int x = 0; x < Big; ++x) {
            if (!layer[At(x, y)]) continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (dx * dx + dy * dy > radius * radius || nx < 0 || ny < 0 || nx >= Big
                        || ny >= Big)
                        continue;
                    grown[At(nx, ny)] = true;
                }
        }
    return grown;
}

// The layer shrunk by a disc of the given radius (big pixels).
Layer Erode(const Layer& layer, int radius)
{
    Layer inverse(layer.size());
    for (size_t i = 0; i < layer.size(); ++i)
        inverse[i] = !layer[i];
    Layer grown = Dilate(inverse, radius);
    for (size_t i = 0; i < grown.size(); ++i)
        grown[i] = !grown[i];
    return grown;
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    auto lerp = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

// A big cell as colours: the piece's own picture, valid where `covered` holds.
struct BigCell {
    std::vector<QRgb> color = std::vector<QRgb>(size_t(Big) * Big, 0);
    Layer covered = Layer(size_t(Big) * Big, false);
};

// Averages a big cell down into the piece row and the mask row of the set.
void Shrink(const BigCell& big, QImage& set, int left, int pieceTop, int maskTop)
{
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            int count = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < Oversample; ++sy)
                for (int sx = 0; sx < Oversample; ++sx) {
                    const size_t i = At(x * Oversample + sx, y * Oversample + sy);
                    if (!big.covered[i]) continue;
                    ++count;
                    r += qRed(big.color[i]), g += qGreen(big.color[i]), b += qBlue(big.color[i]);
                }
            const bool opaque = 2 * count >= Oversample * Oversample;
            set.setPixelColor(left + x, maskTop + y, opaque ? Qt::black : Qt::white);
            set.setPixelColor(left + x, pieceTop + y,
                opaque ? QColor(
                    (r + count / 2) / count, (g + count / 2) / count, (b + count / 2) / count)
                       : Background);
        }
    }
}

// The body colour at a height of the cell: a gentle light from above.
QColor Body(const QColor& top, const QColor& bottom, int bigY, double bodyTop, double bodyBottom)
{
    const double t = std::clamp((bigY - bodyTop) / std::max(bodyBottom - bodyTop, 1.0), 0.0, 1.0);
    return Mix(top, bottom, t * t);
}

void DrawKind(QImage& set, int kind, const QFont& font, double scale)
{
    // Place both symbols of the kind: centred, on the common base line, in big pixels.
    QPainterPath outline = SymbolPath(font, OutlineSymbols[size_t(kind)]);
    QPainterPath solid = SymbolPath(font, SolidSymbols[size_t(kind)]);
    const QRectF box = solid.boundingRect().united(outline.boundingRect());
    QTransform place;
    const double centreX = std::round(Cell / 2.0 * Oversample);
    place.translate(centreX, BaseLine * Oversample);
    place.scale(scale * Oversample, scale * Oversample);
    place.translate(-box.center().x(), -box.bottom());
    outline = place.map(outline);
    solid = place.map(solid);

    const Layer outlineInk = Paint([&](QPainter& p) { p.fillPath(outline, Qt::black); });
    const Layer solidInk = Paint([&](QPainter& p) { p.fillPath(solid, Qt::black); });
    Layer ink(outlineInk.size());
    for (size_t i = 0; i < ink.size(); ++i)
        ink[i] = outlineInk[i] || solidInk[i];
    const Layer body = FillHoles(ink);
    const Layer edge = Dilate(body, int(std::lround(BlackRim * Oversample)));
    const Layer thinLines = Erode(outlineInk, int(std::lround(InnerLineThinning * Oversample)));
    const Layer core = Erode(body, int(std::lround(OuterOutline * Oversample)));

    const QRectF placed = solid.boundingRect().united(outline.boundingRect());
    const double top = placed.top(), bottom = placed.bottom();

    BigCell white, black;
    for (int y = 0; y < Big; ++y)
        for (int x = 0; x < Big; ++x) {
            const size_t i = At(x, y);
            if (body[i]) {
                white.covered[i] = true;
                white.color[i] = thinLines[i] || (outlineInk[i] && !core[i])
                    ? Ink.rgb()
                    : Body(IvoryTop, IvoryBottom, y, top, bottom).rgb();
            }
            if (edge[i]) {
                black.covered[i] = true;
                if (!body[i])
                    black.color[i] = BlackEdge.rgb();
                else if (solidInk[i])
                    black.color[i] = Body(EbonyTop, EbonyBottom, y, top, bottom).rgb();
                else
                    black.color[i] = BlackDetail.rgb();
            }
        }
    Shrink(white, set, kind * Cell, 0, Cell);
    Shrink(black, set, kind * Cell, 2 * Cell, 3 * Cell);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_mainpieceset OUTPUT.png [FONT.ttf]\n");
        return 2;
    }
    const QString fontFile
        = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/freefont/FreeSerif.ttf";
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0) {
        std::fprintf(stderr, "make_mainpieceset: cannot load %s\n", qPrintable(fontFile));
        return 1;
    }
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);

    // One scale for all kinds: the largest symbol fits the box.
    double largest = 0;
    for (int kind = 0; kind < 6; ++kind) {
        const QRectF box
            = SymbolPath(font, SolidSymbols[size_t(kind)])
                  .boundingRect()
                  .united(SymbolPath(font, OutlineSymbols[size_t(kind)]).boundingRect());
        largest = std::max({ largest, box.width(), box.height() });
    }
    const double scale = FitPixels / largest;

    QImage set(6 * Cell, 4 * Cell, QImage::Format_RGB888);
    set.fill(Background);
    for (int kind = 0; kind < 6; ++kind)
        DrawKind(set, kind, font, scale);
    if (!set.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_mainpieceset: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
