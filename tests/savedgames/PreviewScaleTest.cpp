// The open dialog's preview board on a screen of two device pixels per pixel (a desktop at
// 200 %), or of the scale factor CTest gives (125 %, 300 %): each piece is as large and stands
// where it does at one device pixel per pixel, drawn at the screen's resolution, not blown up to
// the size of its cell.
#include "board/ChessBoard.h"
#include "savedgames/OpenDialog.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// This program runs at a scale factor of 2 unless one is given: set before the application is
// made.
static const bool Scaled
    = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qputenv("QT_SCALE_FACTOR", "2");

namespace quorvane::test {
namespace {

// The rectangle, in pixels, of what differs clearly between two pictures of the same size (a
// channel by more than a quarter), in device pixels divided by the ratio.
QRect ChangedArea(const QImage& before, const QImage& after, double ratio)
{
    int left = after.width(), top = after.height(), right = -1, bottom = -1;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb a = before.pixel(x, y), b = after.pixel(x, y);
            const int step = std::max({ std::abs(qRed(a) - qRed(b)),
                std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
            if (step <= 64) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    return QRect(QPoint(int(left / ratio), int(top / ratio)),
        QPoint(int(right / ratio), int(bottom / ratio)));
}

// The rectangle of a piece's mask in the built-in piece set (non-white pixels), in its cell.
QRect MaskArea(char letter)
{
    const QImage set
        = QImage(QStringLiteral(":/SETHOLVAN40")).convertToFormat(QImage::Format_RGB32);
    const int c = set.height() / 4;
    const std::string letters = "PNBRQKpnbrqk";
    const int index = int(letters.find(letter));
    const int kind = index % 6, color = index / 6;
    QRect area;
    for (int y = 0; y < c; ++y)
        for (int x = 0; x < c; ++x)
            if ((set.pixel(kind * c + x, (2 * color + 1) * c + y) & 0xFFFFFF) != 0xFFFFFF)
                area |= QRect(x, y, 1, 1);
    return area;
}

std::string Alone(char letter, Square square)
{
    std::string text(64, ' ');
    text[size_t(Num(square) - 1)] = letter;
    return text;
}

class PreviewOnADenseScreen : public ::testing::TestWithParam<char> {
protected:
    QTemporaryDir Dir;
    TFrmAbrir Open { nullptr, nullptr, nullptr, Dir.filePath(QStringLiteral("quorvane.sav")) };

    QImage Shot(const std::string& position)
    {
        Open.ChessBrd1->SetPosition(position);
        return Open.ChessBrd1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(PreviewOnADenseScreen, PieceAsLargeAndPlacedAsAtOnce)
{
    ASSERT_TRUE(Scaled);
    const char letter = GetParam();
    TChessBrd* preview = Open.ChessBrd1;
    const QImage empty = Shot(std::string(64, ' '));
    const double ratio = qgetenv("QT_SCALE_FACTOR").toDouble();
    ASSERT_GT(ratio, 1);
    ASSERT_EQ(preview->devicePixelRatioF(), ratio);
    ASSERT_EQ(empty.size(), QSize(248, 248) * ratio);
    const QImage shown = Shot(Alone(letter, Square::D5));

    // At one device pixel per pixel the piece's cell starts (25 - 40) / 2 = -7 pixels from its
    // square's corner, and the mask says where in the cell the piece is.
    const QPoint cell = preview->SquareOrigin(Square::D5) + QPoint(-7, -7);
    const QRect expected = MaskArea(letter).translated(cell);
    const QRect actual = ChangedArea(empty, shown, ratio);
    ASSERT_FALSE(actual.isEmpty());
    // Top and foot to a pixel, centred as at once; the width is the symbol's own, yet hardly
    // wider than the set's widest piece, the king (a black piece adds its light rim).
    EXPECT_NEAR(actual.top(), expected.top(), 1) << "expected " << expected.top();
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1) << "expected " << expected.bottom();
    EXPECT_NEAR(actual.left() + actual.right(), expected.left() + expected.right(), 2)
        << "expected the middle at " << (expected.left() + expected.right()) / 2.0;
    EXPECT_LE(actual.width(), MaskArea('K').width() + 4);
    // Drawn at the screen's resolution: the piece's outline has steps inside pairs of device
    // pixels, which a picture blown up from one device pixel per pixel never has.
    if (ratio != 2) return;
    int withinPairs = 0;
    for (int y = actual.top() * 2; y <= actual.bottom() * 2; ++y)
        for (int x = actual.left() * 2; x + 1 <= actual.right() * 2 + 1; x += 2)
            if (std::abs(qGray(shown.pixel(x, y)) - qGray(shown.pixel(x + 1, y))) > 60)
                ++withinPairs;
    EXPECT_GT(withinPairs, 10);
}

std::string PieceName(const ::testing::TestParamInfo<char>& info)
{
    const char c = info.param;
    const char* kinds[] = { "Pawn", "Knight", "Bishop", "Rook", "Queen", "King" };
    const size_t kind = std::string("pnbrqk").find(char(std::tolower(c)));
    return std::string(std::isupper(c) ? "White" : "Black") + kinds[kind];
}

const std::string Letters = "PNBRQKpnbrqk";
INSTANTIATE_TEST_SUITE_P(Pieces, PreviewOnADenseScreen, ::testing::ValuesIn(Letters), PieceName);

} // namespace
} // namespace quorvane::test
