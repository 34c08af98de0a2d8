// The skins' pictures and the main window's piece set as shipped: the square pictures load as
// bitmaps under their ".dat" names and tile without seams, light and dark squares stay apart, the
// frame pictures have their sizes and keep the title strip dark, the piece set is one the board
// takes.
#include "board/ChessBoard.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QDir Resources(QStringLiteral(QUORVANE_SOURCE_DIR "/resources"));

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A test name from a file name: its letters and digits up to the dot.
std::string NameOf(const char* file)
{
    std::string name;
    for (const char* c = file; *c && *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

double MeanGray(const QImage& image, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (double(area.width()) * area.height());
}

// The largest difference of one colour channel between two pixels.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

// Mean distance between column x1 and column x2 (or rows, when `rows` holds).
double LineDistance(const QImage& image, int a, int b, bool rows)
{
    const int n = rows ? image.width() : image.height();
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += rows ? ChannelDistance(image.pixel(i, a), image.pixel(i, b))
                    : ChannelDistance(image.pixel(a, i), image.pixel(b, i));
    return sum / n;
}

// ---- Square pictures ----------------------------------------------------------------------

class SquarePicture : public testing::TestWithParam<const char*> { };

TEST_P(SquarePicture, IsA24BitBitmapThatTilesWithoutSeams)
{
    const QString path = Resources.filePath(QStringLiteral("squares/") + GetParam());
    const QByteArray bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 54) << qPrintable(path);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(int(uchar(bytes[28])) | int(uchar(bytes[29])) << 8, 24) << "bits per pixel";

    // The program loads it by its ".dat" name, with no format named.
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    ASSERT_GE(image.width(), 48);
    ASSERT_GE(image.height(), 48);

    // The board lays the picture edge to edge: across each wrap the texture must change no more
    // than it does between two neighbouring lines inside the picture.
    const int w = image.width(), h = image.height();
    const double acrossX = LineDistance(image, w - 1, 0, false);
    const double insideX = LineDistance(image, w / 2 - 1, w / 2, false);
    const double acrossY = LineDistance(image, h - 1, 0, true);
    const double insideY = LineDistance(image, h / 2 - 1, h / 2, true);
    EXPECT_LE(acrossX, 2 * insideX + 1.5) << "seam between the right and the left edge";
    EXPECT_LE(acrossY, 2 * insideY + 1.5) << "seam between the bottom and the top edge";
}

INSTANTIATE_TEST_SUITE_P(Squares, SquarePicture,
    testing::Values(
        "boardA1.dat", "boardA2.dat", "boardB1.dat", "boardB2.dat", "boardC1.dat", "boardC2.dat"),
    [](const testing::TestParamInfo<const char*>& info) { return NameOf(info.param); });

struct SquarePair {
    const char* skins;
    const char* light;
    const char* dark;
};

void PrintTo(const SquarePair& c, std::ostream* os) { *os << c.light << " and " << c.dark; }

class SquareContrast : public testing::TestWithParam<SquarePair> { };

TEST_P(SquareContrast, LightSquaresAreClearlyLighterThanDarkOnes)
{
    const QImage light(Resources.filePath(QStringLiteral("squares/") + GetParam().light));
    const QImage dark(Resources.filePath(QStringLiteral("squares/") + GetParam().dark));
    ASSERT_FALSE(light.isNull());
    ASSERT_FALSE(dark.isNull());
    const double lightGray = MeanGray(light, light.rect());
    const double darkGray = MeanGray(dark, dark.rect());
    EXPECT_GE(lightGray - darkGray, 80) << GetParam().skins;
    // Neither extreme: a white piece needs a light square that is not white, a black piece a
    // dark square that is not black.
    EXPECT_LE(lightGray, 235);
    EXPECT_GE(darkGray, 50);
}

INSTANTIATE_TEST_SUITE_P(Skins, SquareContrast,
    testing::Values(SquarePair { "Stone and Wood", "boardA1.dat", "boardA2.dat" },
        SquarePair { "Red", "boardB1.dat", "boardB2.dat" },
        SquarePair { "Blue", "boardC1.dat", "boardC2.dat" }),
    [](const testing::TestParamInfo<SquarePair>& info) { return NameOf(info.param.light); });

// ---- Frame pictures -----------------------------------------------------------------------

struct Frame {
    const char* file;
    int width, height;
};

void PrintTo(const Frame& c, std::ostream* os) { *os << c.file; }

class FramePicture : public testing::TestWithParam<Frame> { };

TEST_P(FramePicture, HasItsSizeAndADarkTitleStrip)
{
    const QImage image(Resources.filePath(QStringLiteral("skins/") + GetParam().file));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(GetParam().width, GetParam().height));
    EXPECT_LE(image.depth(), 8) << "a 256-color picture";

    // The window's white title sits in its top 29 of 457 rows, on the left: the frame must stay
    // dark there once stretched.
    const QRect title(0, 0, image.width() * 30 / 100, std::max(1, image.height() * 29 / 457));
    EXPECT_LE(MeanGray(image, title), 90);
    EXPECT_LE(MeanGray(image, image.rect()), 140);
}

INSTANTIATE_TEST_SUITE_P(Skins, FramePicture,
    testing::Values(Frame { "Sk1.png", 314, 190 }, Frame { "Sk2.png", 372, 214 },
        Frame { "Sk4.png", 364, 206 }, Frame { "Sk5.png", 458, 256 }),
    [](const testing::TestParamInfo<Frame>& info) { return NameOf(info.param.file); });

// ---- The main window's piece set ----------------------------------------------------------

TEST(MainPieceSet, IsA24BitSetThatTheBoardTakes)
{
    const QString path = Resources.filePath(QStringLiteral("pieces/MainPieceSet.png"));
    const QByteArray bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 26);
    EXPECT_EQ(int(uchar(bytes[24])), 8) << "bits per channel";
    EXPECT_EQ(int(uchar(bytes[25])), 2) << "RGB color type";

    const QImage set(path);
    ASSERT_EQ(set.size(), QSize(240, 160));
    ASSERT_TRUE(quorvane::TChessBrd::IsValidPieceSet(set));

    quorvane::TChessBrd board(nullptr, true);
    board.SetCustomPieceSet(set);
    EXPECT_FALSE(board.CustomPieceSet().isNull());
    EXPECT_EQ(board.PieceCellSize(), 40);
}

// Every mask is black on pure white and holds a whole piece of a sensible size, clear of the
// cell's edges. A white piece is light inside a dark outline, a black piece dark inside a light
// edge, and the two differ clearly over the inside of the white piece's shape.
TEST(MainPieceSet, PiecesAreWholeAndTheirColorsRead)
{
    const QImage set(Resources.filePath(QStringLiteral("pieces/MainPieceSet.png")));
    ASSERT_FALSE(set.isNull());
    constexpr int Cell = 40;
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        auto opaque = [&](int color, int x, int y) {
            if (x < 0 || y < 0 || x >= Cell || y >= Cell) return false;
            return (set.pixel(kind * Cell + x, (2 * color + 1) * Cell + y) & 0xFFFFFF) != 0xFFFFFF;
        };
        auto gray = [&](int color, int x, int y) {
            return qGray(set.pixel(kind * Cell + x, 2 * color * Cell + y));
        };
        auto inside = [&](int color, int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (!opaque(color, x + dx, y + dy)) return false;
            return true;
        };
        for (int color = 0; color < 2; ++color) {
            int covered = 0, edges = 0;
            double edgeGray = 0;
            for (int y = 0; y < Cell; ++y)
                for (int x = 0; x < Cell; ++x) {
                    const QRgb mask = set.pixel(kind * Cell + x, (2 * color + 1) * Cell + y);
                    ASSERT_TRUE((mask & 0xFFFFFF) == 0xFFFFFF || (mask & 0xFFFFFF) == 0)
                        << "mask pixel neither white nor black";
                    if (!opaque(color, x, y)) continue;
                    ++covered;
                    EXPECT_TRUE(x > 0 && y > 0 && x < Cell - 1) << "piece cut by the cell's edge";
                    if (!inside(color, x, y)) ++edges, edgeGray += gray(color, x, y);
                }
            EXPECT_GT(covered, Cell * Cell / 6) << "color " << color;
            EXPECT_LT(covered, Cell * Cell * 3 / 4) << "color " << color;
            ASSERT_GT(edges, 0);
            if (color == 0)
                EXPECT_LE(edgeGray / edges, 110) << "a white piece's outline is dark";
            else
                EXPECT_GE(edgeGray / edges, 150) << "a black piece's edge is light";
        }
        int count = 0, light = 0, dark = 0;
        double white = 0, black = 0;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                if (!inside(0, x, y)) continue;
                ++count;
                white += gray(0, x, y), black += gray(1, x, y);
                light += gray(0, x, y) >= 200, dark += gray(1, x, y) <= 70;
            }
        ASSERT_GT(count, 0);
        EXPECT_GE((white - black) / count, 60);
        EXPECT_GE(double(light) / count, 0.35) << "share of the white piece that is light";
        EXPECT_GE(double(dark) / count, 0.5) << "share of the black piece that is dark";
    }
}

} // namespace
