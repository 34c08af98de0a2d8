// Draws the built-in piece set "SETHOLVAN40": a 240 x 160 picture of 6 x 4 cells of 40 pixels.
// Columns: pawn, knight, bishop, rook, queen, king. Rows: white pieces, their masks, black
// pieces, their masks. A mask is black where the piece is and pure white elsewhere.
//
// The pieces come from the chess symbols of the DejaVu Sans font (Debian's fonts-dejavu-core),
// loaded from its file so that the output does not depend on the fonts of the machine.
//
// Usage: make_pieceset OUTPUT.png [FONT.ttf]
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

namespace {

constexpr int Cell = 40;
constexpr int GlyphPixels = 35;
const QColor Background(0, 128, 96);
// Pixels the symbols cover at least this faintly hold the flood that finds a piece's outside.
constexpr int BarrierGray = 250; // behind the pieces; the masks make it transparent
const QColor WhiteBody(250, 250, 244);
const QColor BlackBody(34, 30, 28);
const QColor BlackHighlight(196, 190, 178);

// The glyph as a path, centred in a cell, standing on a common base line.
QPainterPath GlyphPath(const QFont& font, char16_t symbol)
{
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(symbol)));
    const QRectF box = path.boundingRect();
    path.translate(Cell / 2.0 - box.center().x(), Cell - 2.5 - box.bottom());
    return path;
}

// Pixels of the cell that belong to the piece: everything a flood from the cell's edge cannot
// reach. The barrier is every pixel that the two symbols touch at all, so that hairlines hold
// the flood; the faint pixels along the outside are then given back.
std::vector<bool> Silhouette(const QPainterPath& outline, const QPainterPath& solid)
{
    QImage ink(Cell, Cell, QImage::Format_Grayscale8);
    ink.fill(255);
    {
        QPainter p(&ink);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(outline, Qt::black);
        p.fillPath(solid, Qt::black);
    }
    auto inked = [&](int x, int y) { return qGray(ink.pixel(x, y)) < 192; };
    auto at = [](int x, int y) { return size_t(y * Cell + x); };
    std::vector<bool> barrier(Cell * Cell, false);
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            barrier[at(x, y)] = qGray(ink.pixel(x, y)) < BarrierGray;

    std::vector<bool> outside(Cell * Cell, false);
    std::vector<int> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= Cell || y >= Cell || outside[at(x, y)] || barrier[at(x, y)])
            return;
        outside[at(x, y)] = true;
        stack.push_back(y * Cell + x);
    };
    for (int i = 0; i < Cell; ++i)
        push(i, 0), push(i, Cell - 1), push(0, i), push(Cell - 1, i);
    while (!stack.empty()) {
        const int here = stack.back();
        stack.pop_back();
        const int x = here % Cell, y = here / Cell;
        push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
    }

    std::vector<bool> inside(outside.size());
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            bool touchesOutside = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < Cell && ny < Cell && outside[at(nx, ny)])
                        touchesOutside = true;
                }
            inside[at(x, y)] = !outside[at(x, y)] && (inked(x, y) || !touchesOutside);
        }
    }
    return inside;
}

void FillPixels(QImage& image, int left, int top, const std::vector<bool>& where, QColor color)
{
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            if (where[size_t(y * Cell + x)]) image.setPixelColor(left + x, top + y, color);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pieceset OUTPUT.png [FONT.ttf]\n");
        return 2;
    }
    const QString fontFile = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0) {
        std::fprintf(stderr, "make_pieceset: cannot load %s\n", qPrintable(fontFile));
        return 1;
    }
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(GlyphPixels);
    font.setHintingPreference(QFont::PreferNoHinting);

    // Outline symbols (white chess pieces) and solid ones (black), pawn to king.
    const char16_t outlineSymbols[6] = { 0x2659, 0x2658, 0x2657, 0x2656, 0x2655, 0x2654 };
    const char16_t solidSymbols[6] = { 0x265F, 0x265E, 0x265D, 0x265C, 0x265B, 0x265A };

    QImage set(6 * Cell, 4 * Cell, QImage::Format_RGB32);
    set.fill(Background);
    for (int kind = 0; kind < 6; ++kind) {
        const int left = kind * Cell;
        const QPainterPath outline = GlyphPath(font, outlineSymbols[kind]);
        const QPainterPath solid = GlyphPath(font, solidSymbols[kind]);
        const std::vector<bool> body = Silhouette(outline, solid);

        // Masks: black where the piece is, white elsewhere, the same for both colours.
        for (int row : { 1, 3 }) {
            QPainter p(&set);
            p.fillRect(left, row * Cell, Cell, Cell, Qt::white);
            p.end();
            FillPixels(set, left, row * Cell, body, Qt::black);
        }

        // White piece: a light body with the outline symbol's lines in black.
        FillPixels(set, left, 0, body, WhiteBody);
        {
            QPainter p(&set);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(left, 0);
            p.setClipRect(0, 0, Cell, Cell);
            p.fillPath(outline, Qt::black);
        }

        // Black piece: the solid symbol, whose inner lines show a light body underneath.
        FillPixels(set, left, 2 * Cell, body, BlackHighlight);
        {
            QPainter p(&set);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(left, 2 * Cell);
            p.setClipRect(0, 0, Cell, Cell);
            p.fillPath(solid, BlackBody);
            p.strokePath(outline, QPen(BlackBody, 0.8));
        }
    }
    if (!set.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_pieceset: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
