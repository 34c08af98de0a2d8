// The board on a screen of two device pixels per pixel (a desktop at 200 %): its picture holds
// every device pixel, and the pieces are drawn at that resolution, as sharp as at 1.
#include "board/PromotionChooser.h"
#include "support/BoardTestSupport.h"

#include <QtGlobal>

using namespace quorvane;
using namespace quorvane::test;

// This program runs at a scale factor of 2: set before the application is made.
static const bool ScaledByTwo = qputenv("QT_SCALE_FACTOR", "2");

namespace {

int Lightness(QRgb c) { return qGray(c); }

// The sharpness of the shapes in a region of a picture, along its rows: of the steps of
// lightness between neighbouring pixels that are steep (more than 60 of 255), the share that
// lies between an even column and the odd one after it. A picture blown up from one of half the
// size has all its steps between pairs of equal pixels, so none there; one drawn at its own
// resolution has about half.
struct Sharpness {
    int Steps = 0;
    int WithinPairs = 0;
    double Share() const { return Steps ? double(WithinPairs) / Steps : 0; }
};

Sharpness Measure(const QImage& picture, const QRect& region)
{
    Sharpness s;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x < region.right(); ++x) {
            if (std::abs(Lightness(picture.pixel(x, y)) - Lightness(picture.pixel(x + 1, y))) <= 60)
                continue;
            ++s.Steps;
            if (x % 2 == 0) ++s.WithinPairs;
        }
    return s;
}

} // namespace

TEST(HighDensity, BoardPictureHoldsEveryDevicePixel)
{
    ASSERT_TRUE(ScaledByTwo);
    TChessBrd board(nullptr, true);
    board.Paint();
    ASSERT_EQ(board.devicePixelRatioF(), 2.0);
    EXPECT_EQ(board.size(), QSize(368, 368));
    EXPECT_EQ(board.Canvas().size(), QSize(736, 736));
    EXPECT_EQ(board.Canvas().devicePixelRatio(), 2.0);
    EXPECT_EQ(board.PieceImage(board.PieceImageIndex('K')).deviceIndependentSize(), QSizeF(40, 40));
    // Geometry stays in pixels: e1's square starts where it always did.
    EXPECT_EQ(board.SquareOrigin(Square::E1), QPoint(24 + 4 * 40, 24 + 7 * 40));
    // The frame's one-pixel lines are two device pixels wide, the border black around them.
    const QImage shot = board.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(736, 736));
    EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(Qt::black));
}

TEST(HighDensity, PiecesAreAsSharpAsTheDevicePixels)
{
    TChessBrd board(nullptr, true);
    board.Paint();
    const QImage shot = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Each white and black piece of the back ranks and a pawn, in device pixels.
    for (Square s : { Square::E1, Square::D1, Square::G1, Square::E8, Square::B8, Square::E2 }) {
        const QRect cell(board.SquareOrigin(s) * 2, QSize(80, 80));
        const Sharpness sharp = Measure(shot, cell);
        EXPECT_GT(sharp.Steps, 40) << Num(s);
        EXPECT_GT(sharp.Share(), 0.3)
            << Num(s) << ": " << sharp.WithinPairs << " of " << sharp.Steps;
    }
    // The measure tells the fault: the 1-pixel-per-pixel picture blown up has no step inside a
    // pair.
    const QImage blownUp = shot.scaled(368, 368).scaled(736, 736);
    const Sharpness blurred
        = Measure(blownUp, QRect(board.SquareOrigin(Square::E1) * 2, QSize(80, 80)));
    EXPECT_GT(blurred.Steps, 40);
    EXPECT_EQ(blurred.WithinPairs, 0);
}

TEST(HighDensity, ThePromotionChoosersPiecesAreAsSharpAsTheBoards)
{
    TChessBrd board;
    board.SetChoosePromotion(true);
    std::string text(64, ' ');
    text[Num(Square::A8) - 1] = 'k';
    text[Num(Square::E7) - 1] = 'P';
    text[Num(Square::E1) - 1] = 'K';
    board.SetPosition(text);
    board.Paint();
    board.show();
    ASSERT_TRUE(board.PlayPersonMove(Square::E7, Square::E8));
    ASSERT_NE(board.PromotionChooser(), nullptr);
    for (char letter : { 'q', 'r', 'b', 'n' }) {
        const QImage shot
            = board.PromotionChooser()->Button(letter)->grab().toImage().convertToFormat(
                QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(80, 80));
        const Sharpness sharp = Measure(shot, shot.rect());
        EXPECT_GT(sharp.Steps, 40) << letter;
        EXPECT_GT(sharp.Share(), 0.3)
            << letter << ": " << sharp.WithinPairs << " of " << sharp.Steps;
    }
    board.StopThinking();
}
