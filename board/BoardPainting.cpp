// TChessBrd: geometry and painting. Every drawing operation draws into the board's canvas and
// then asks Qt to show the rectangle it changed; paintEvent shows the canvas.
#include "board/ChessBoard.h"

#include "board/PieceGlyphs.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cstring>

// The built-in piece set is compiled into the board library.
static void InitBoardResources() { Q_INIT_RESOURCE(board_resources); }

namespace quorvane {

namespace {

constexpr char PieceLetters[] = "PNBRQKpnbrqk";

// A line as the board draws it: from the start point up to, not including, the end point.
void Line(QPainter& p, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2) return;
    const int sx = (x2 > x1) - (x2 < x1), sy = (y2 > y1) - (y2 < y1);
    p.drawLine(x1, y1, x2 - sx, y2 - sy);
}

// The seven inner lines each way between the squares, from the origin across the 8 x 8 area.
void GridLines(QPainter& p, int ox, int oy, int s, int width, int height)
{
    for (int i = 1; i <= 7; ++i) {
        Line(p, ox + i * s, oy, ox + i * s, height - oy);
        Line(p, ox, oy + i * s, width - ox, oy + i * s);
    }
}

// Draws the picture unscaled from the control's corner across the whole control; the clip in
// force keeps it inside the area being painted.
void Tile(QPainter& p, const QImage& picture, int width, int height)
{
    // A picture made for a screen of two device pixels per pixel ("@2x") tiles by its size in
    // pixels, not in device pixels.
    const QSize size = picture.deviceIndependentSize().toSize();
    const int w = std::max(size.width(), 1), h = std::max(size.height(), 1);
    for (int j = 0; j <= height / h; ++j)
        for (int i = 0; i <= width / w; ++i)
            p.drawImage(i * w, j * h, picture);
}

} // namespace

bool TChessBrd::HasPicture(const QImage& image)
{
    return !image.isNull() && image.width() > 0 && image.height() > 0;
}

bool TChessBrd::IsValidPieceSet(const QImage& image)
{
    return HasPicture(image) && image.width() * 2 == image.height() * 3;
}

bool TChessBrd::IsLightSquare(Square s) { return (SquareFile(s) + SquareRank(s)) % 2 == 1; }

QPoint TChessBrd::SquareOrigin(Square s) const
{
    const int f = SquareFile(s), r = SquareRank(s);
    const int column = FWhiteOnTop ? 8 - f : f - 1;
    const int row = FWhiteOnTop ? r - 1 : 8 - r;
    return { OriginX() + column * FSizeOfSquare, OriginY() + row * FSizeOfSquare };
}

int TChessBrd::PieceImageIndex(char letter) const
{
    const char* at = letter ? std::strchr(PieceLetters, letter) : nullptr;
    return at ? int(at - PieceLetters) : -1;
}

QPixmap TChessBrd::PieceImage(int index) const
{
    EnsurePieceImages();
    return index >= 0 && index < 12 ? FPieceImages[size_t(index)] : QPixmap();
}

int TChessBrd::PieceCellSize() const
{
    EnsurePieceImages();
    return FPieceCellSize;
}

void TChessBrd::EnsurePieceImages() const
{
    if (FPieceImagesStale || FPieceRatio != devicePixelRatioF()) BuildPieceImages();
}

void TChessBrd::BuildPieceImages() const
{
    FPieceImagesStale = false;
    const bool custom = IsValidPieceSet(FCustomPieceSet);
    if (!custom && FDefaultPieceSet.isNull()) {
        InitBoardResources();
        FDefaultPieceSet = QImage(QStringLiteral(":/SETHOLVAN40"));
    }
    const QImage source
        = (custom ? FCustomPieceSet : FDefaultPieceSet).convertToFormat(QImage::Format_ARGB32);
    const int c = source.height() / 4;
    FPieceCellSize = c;
    FPieceRatio = devicePixelRatioF();
    if (FPieceRatio > 1) {
        // More than one device pixel per pixel: the pieces drawn afresh from their vector
        // shapes at the device's resolution, not the bitmap blown up, each as large and as
        // placed in its cell as the set's own piece.
        for (int color = 0; color < 2; ++color)
            for (int kind = 0; kind < 6; ++kind) {
                const QImage mask = source.copy(kind * c, (2 * color + 1) * c, c, c);
                FPieceImages[size_t(color * 6 + kind)]
                    = QPixmap::fromImage(GlyphPieceLike(kind, color == 0, mask, FPieceRatio));
            }
        return;
    }
    for (int color = 0; color < 2; ++color) {
        for (int kind = 0; kind < 6; ++kind) {
            QImage image(std::max(c, 1), std::max(c, 1), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            for (int y = 0; y < c; ++y) {
                for (int x = 0; x < c; ++x) {
                    const QRgb mask = source.pixel(kind * c + x, (2 * color + 1) * c + y);
                    const QRgb pixel = source.pixel(kind * c + x, 2 * color * c + y);
                    // A pure white mask pixel makes the piece's pixel transparent.
                    if ((mask & 0xFFFFFF) != 0xFFFFFF) image.setPixel(x, y, pixel | 0xFF000000);
                }
            }
            FPieceImages[size_t(color * 6 + kind)] = QPixmap::fromImage(image);
        }
    }
}

void TChessBrd::UpdateRect(const QRect& r) { update(r); }

QSize TChessBrd::CanvasSize() const { return FCanvas.deviceIndependentSize().toSize(); }

void TChessBrd::Paint()
{
    if (FLoading) return;
    FFullPaintPending = false;
    if (!FDesigning && OnPaint) OnPaint(this);
    EnsurePieceImages();

    // Settle the geometry: the board is square, 8 squares and two borders, the largest such
    // side within the average of the previous width and height.
    const int b = FSizeOfBorder;
    const int t = (width() + height()) / 2 - 2 * b;
    FSizeOfSquare = std::max(t / 8, 1);
    const int side = 8 * FSizeOfSquare + 2 * b;
    if (width() != side || height() != side) resize(side, side);
    // The canvas holds every device pixel of the board: on a screen of two device pixels per
    // pixel it is twice as wide and high, and everything is drawn at that resolution.
    const qreal ratio = devicePixelRatioF();
    if (CanvasSize() != QSize(side, side) || FCanvas.devicePixelRatio() != ratio) {
        FCanvas = QImage(QSize(side, side) * ratio, QImage::Format_RGB32);
        FCanvas.setDevicePixelRatio(ratio);
    }

    PaintBorder();
    PaintSquares();
    PaintPieces();
    update();

    if (!FFirstPaintDone) {
        FFirstPaintDone = true;
        StartThinking();
        FPollTimer->setInterval(500);
        QObject::connect(FPollTimer, &QTimer::timeout, this, [this] { CustomEngineHook(); });
        if (FCustomEngine) FPollTimer->start();
    }
}

void TChessBrd::PaintBorder()
{
    QPainter p(&FCanvas);
    const int w = width(), h = height(), b = FSizeOfBorder, s = FSizeOfSquare;
    QRegion ring = QRegion(0, 0, w, h).subtracted(QRegion(b, b, w - 2 * b, h - 2 * b));
    p.setClipRegion(ring);
    if (HasPicture(FBorderBitmap))
        Tile(p, FBorderBitmap, w, h);
    else
        p.fillRect(0, 0, w, h, FBorderColor);

    // Coordinate labels. Without them the font is never looked up: loading it is the most
    // costly part of a first paint.
    if (FDisplayCoords != CoordSet()) {
        p.setFont(FCoordFont);
        p.setPen(FCoordFontColor);
        const int points
            = FCoordFont.pointSize() > 0 ? FCoordFont.pointSize() : FCoordFont.pixelSize();
        const int textHeight = QFontMetrics(FCoordFont, &FCanvas).height();
        const int a = (s - points) / 2, lb = (b - points) / 2 + 1, c = textHeight / 4;
        const QString files = FWhiteOnTop ? QStringLiteral("HGFEDCBA") : QStringLiteral("ABCDEFGH");
        auto label = [&p](int x, int y, const QString& text) {
            p.drawText(QRect(x, y, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
        };
        for (int i = 0; i < 8; ++i) {
            const QString rank = QString::number(FWhiteOnTop ? i + 1 : 8 - i);
            if (FDisplayCoords.Has(West)) label(lb, b + i * s + a, rank);
            if (FDisplayCoords.Has(East)) label(w - b + lb, b + i * s + a, rank);
            if (FDisplayCoords.Has(North)) label(b + i * s + a, lb - c, files.mid(i, 1));
            if (FDisplayCoords.Has(South)) label(b + i * s + a, h - b + lb - c, files.mid(i, 1));
        }
    }

    // The outer and inner frames, always drawn.
    p.setClipping(false);
    p.setPen(FLineStyle);
    p.setBrush(Qt::NoBrush);
    const QPoint outer[] = { { 0, 0 }, { w - 1, 0 }, { w - 1, w - 1 }, { 0, w - 1 }, { 0, 0 } };
    p.drawPolyline(outer, 5);
    const QPoint inner[] = { { b - 1, b - 1 }, { w - b, b - 1 }, { w - b, w - b }, { b - 1, w - b },
        { b - 1, b - 1 } };
    p.drawPolyline(inner, 5);
}

void TChessBrd::PaintSquares()
{
    const int w = width(), h = height(), b = FSizeOfBorder, s = FSizeOfSquare;
    const QRegion area(b, b, w - 2 * b, h - 2 * b);
    for (int pass = 0; pass < 2; ++pass) {
        // Dark squares first (screen column + row odd), then light ones (even).
        const bool dark = pass == 0;
        QRegion clip = area;
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if (((col + row) % 2 == 0) == dark) clip -= QRegion(b + col * s, b + row * s, s, s);
        QPainter p(&FCanvas);
        p.setClipRegion(clip);
        const QImage& picture = dark ? FSquareDark : FSquareLight;
        if (HasPicture(picture))
            Tile(p, picture, w, h);
        else
            p.fillRect(0, 0, w, h, dark ? FSquareColorDark : FSquareColorLight);
    }
    DrawGridLines();
}

void TChessBrd::PaintPieces()
{
    for (int n = 1; n <= SquareCount; ++n) {
        const char c = BoardChars()[size_t(n)];
        if (c != ' ') DrawPiece(ToSquare(n), c);
    }
}

void TChessBrd::DrawGridLines()
{
    // Every move and every step through the game ends here: the hints follow the position.
    HintsChanged();
    // While loading, the full paint at its end draws everything once.
    if (!FBoardLines || FCanvas.isNull() || FLoading) return;
    QPainter p(&FCanvas);
    p.setPen(FLineStyle);
    const int ox = OriginX(), oy = OriginY(), s = FSizeOfSquare;
    GridLines(p, ox, oy, s, width(), height());
    UpdateRect(QRect(ox, oy, 8 * s, 8 * s));
}

void TChessBrd::RedrawSquare(Square sq)
{
    // Before the first full paint there is no canvas yet: that paint draws every square, as does
    // the full paint at the end of loading.
    if (Num(sq) < 1 || Num(sq) > SquareCount || FCanvas.isNull() || FLoading) return;
    const QRect r(SquareOrigin(sq), QSize(FSizeOfSquare, FSizeOfSquare));
    QPainter p(&FCanvas);
    p.setClipRect(r);
    const bool light = IsLightSquare(sq);
    const QImage& picture = light ? FSquareLight : FSquareDark;
    if (HasPicture(picture))
        Tile(p, picture, width(), height());
    else
        p.fillRect(r, light ? FSquareColorLight : FSquareColorDark);
    if (FBoardLines) {
        // Its share of the grid, in black: the following DrawGridLines colours it.
        QPen black = FLineStyle;
        black.setColor(Qt::black);
        p.setPen(black);
        GridLines(p, OriginX(), OriginY(), FSizeOfSquare, width(), height());
    }
    UpdateRect(r);
}

void TChessBrd::DrawPiece(Square sq, char letter)
{
    if (Num(sq) < 1 || Num(sq) > SquareCount || FCanvas.isNull() || FLoading) return;
    const int index = PieceImageIndex(letter);
    if (index < 0) return;
    EnsurePieceImages();
    const int d = (FSizeOfSquare - FPieceCellSize) / 2; // truncated toward zero
    const QPoint at = SquareOrigin(sq) + QPoint(d, d);
    QPainter p(&FCanvas);
    p.drawPixmap(at, FPieceImages[size_t(index)]);
    UpdateRect(QRect(at, QSize(FPieceCellSize, FPieceCellSize)));
}

void TChessBrd::RedrawChangedSquares(const std::string& previousText)
{
    const std::string now = Position();
    for (int n = 1; n <= SquareCount; ++n) {
        const char before = size_t(n - 1) < previousText.size() ? previousText[size_t(n - 1)] : ' ';
        const char after = now[size_t(n - 1)];
        if (before == after) continue;
        RedrawSquare(ToSquare(n));
        if (after != ' ') DrawPiece(ToSquare(n), after);
    }
    DrawGridLines();
}

void TChessBrd::paintEvent(QPaintEvent* e)
{
    if (FLoading) return;
    if (FFullPaintPending || FCanvas.isNull() || FCanvas.devicePixelRatio() != devicePixelRatioF())
        Paint();
    QPainter p(this);
    const qreal ratio = FCanvas.devicePixelRatio();
    const QRect r = e->rect();
    p.drawImage(QRectF(r), FCanvas, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    if (FShowHints) PaintHints(p);
    PaintSelection(p);
    PaintSuggestedMove(p);
}

void TChessBrd::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (CanvasSize() != size()) FFullPaintPending = true;
}

} // namespace quorvane
