// The window shape cut out of a picture: which pixels it covers, whatever the picture's size,
// format and number of runs.
#include "startup/WindowRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

const QRgb Cut = qRgb(255, 0, 255);
const QRgb Opaque = qRgb(20, 33, 61);

// A picture from rows of characters: '.' the cut colour, '#' an opaque colour, 'a' the cut
// colour with alpha 0 (still cut), 'n' one step off the cut colour (opaque: no tolerance).
QImage Picture(const std::vector<std::string>& rows)
{
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb color = Opaque;
            switch (rows[size_t(y)][size_t(x)]) {
            case '.':
                color = Cut;
                break;
            case 'a':
                color = qRgba(255, 0, 255, 0);
                break;
            case 'n':
                color = qRgb(254, 0, 255);
                break;
            }
            image.setPixel(x, y, color);
        }
    }
    return image;
}

// Every pixel: inside the region exactly when its colour is not the cut one.
void ExpectCoversOpaquePixels(const QRegion& region, const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            const bool opaque = (c & 0xffffff) != (Cut & 0xffffff);
            ASSERT_EQ(region.contains(QPoint(x, y)), opaque) << "pixel " << x << ", " << y;
        }
    EXPECT_TRUE(region.boundingRect().isEmpty()
        || QRect(QPoint(0, 0), picture.size()).contains(region.boundingRect()));
}

TEST(RegionFromPicture, NoPictureGivesNoRegion)
{
    EXPECT_FALSE(RegionFromPicture(QImage(), Cut).has_value());
}

struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class RegionShape : public ::testing::TestWithParam<ShapeCase> { };

TEST_P(RegionShape, CoversExactlyTheOpaquePixels)
{
    const QImage picture = Picture(GetParam().rows);
    for (QImage::Format format :
        { QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Indexed8 }) {
        SCOPED_TRACE(format);
        const QImage converted = picture.convertToFormat(format);
        const std::optional<QRegion> region = RegionFromPicture(converted, Cut);
        ASSERT_TRUE(region.has_value());
        // Indexed pictures keep colours but not alpha; compare with what they hold.
        ExpectCoversOpaquePixels(*region, converted.convertToFormat(QImage::Format_ARGB32));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, RegionShape,
    ::testing::Values(ShapeCase { "AllCut", { "....", "...." } },
        ShapeCase { "AllOpaque", { "###", "###" } }, ShapeCase { "OnePixel", { "...", ".#." } },
        ShapeCase { "RowEndsOpaque", { "..##", "...#" } },
        ShapeCase { "RowStartsOpaque", { "#...", "##.." } },
        ShapeCase { "SeveralRunsInARow", { "#.##.###.#" } },
        ShapeCase { "TransparentAlphaStillCut", { "a#a", "aaa" } },
        ShapeCase { "NearColorIsOpaque", { ".n.", "..." } },
        ShapeCase { "Ring", { "#####", "#...#", "#####" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegionFromPicture, AllOneColorIsEmpty)
{
    QImage picture(17, 5, QImage::Format_RGB32);
    picture.fill(Opaque);
    const std::optional<QRegion> region = RegionFromPicture(picture, picture.pixel(0, 0));
    ASSERT_TRUE(region.has_value());
    EXPECT_TRUE(region->isEmpty());
}

TEST(RegionFromPicture, RunEndingTheRowReachesTheRightEdge)
{
    const QImage picture = Picture({ ".....###", "........" });
    const QRegion region = *RegionFromPicture(picture, Cut);
    EXPECT_EQ(region.boundingRect(), QRect(5, 0, 3, 1));
    EXPECT_EQ(region.boundingRect().x() + region.boundingRect().width(), picture.width());
}

// Pictures with many runs: each row "#." repeated gives width / 2 runs. Around the block of
// 2000 rectangles: one under, exactly one block, one over, and several blocks.
class ManyRuns : public ::testing::TestWithParam<int> { };

TEST_P(ManyRuns, WholeShapeKept)
{
    const int runs = GetParam();
    const int runsPerRow = 40;
    const int rows = (runs + runsPerRow - 1) / runsPerRow;
    std::vector<std::string> text(size_t(rows), std::string(size_t(2 * runsPerRow), '.'));
    int placed = 0;
    for (auto& row : text)
        for (int i = 0; i < runsPerRow && placed < runs; ++i, ++placed)
            row[size_t(2 * i)] = '#';
    const QImage picture = Picture(text);
    const QRegion region = *RegionFromPicture(picture, Cut);
    ExpectCoversOpaquePixels(region, picture);
}

INSTANTIATE_TEST_SUITE_P(AroundABlock, ManyRuns,
    ::testing::Values(
        RegionBlockRects - 1, RegionBlockRects, RegionBlockRects + 1, 3 * RegionBlockRects + 17));

} // namespace
} // namespace quorvane
