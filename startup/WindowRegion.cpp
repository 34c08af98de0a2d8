#include "startup/WindowRegion.h"

#include <QRect>

#include <vector>

namespace quorvane {

namespace {

bool SameColor(QRgb a, QRgb b)
{
    return qRed(a) == qRed(b) && qGreen(a) == qGreen(b) && qBlue(a) == qBlue(b);
}

// Gathers one-pixel-high runs and unites them into the shape block by block, so that a very
// ragged picture never holds more than one block of rectangles besides the region itself.
class TRunGatherer {
public:
    TRunGatherer() { FBlock.reserve(RegionBlockRects); }

    void Add(int left, int y, int right)
    {
        FBlock.emplace_back(QPoint(left, y), QPoint(right - 1, y));
        if (int(FBlock.size()) == RegionBlockRects) Flush();
    }

    QRegion Finish()
    {
        Flush();
        return FGathered;
    }

private:
    void Flush()
    {
        QRegion block;
        block.setRects(FBlock.data(), int(FBlock.size()));
        FGathered = FGathered.united(block);
        FBlock.clear();
    }

    std::vector<QRect> FBlock;
    QRegion FGathered;
};

} // namespace

std::optional<QRegion> RegionFromPicture(const QImage& picture, QRgb transparent)
{
    if (picture.isNull()) return std::nullopt;
    // Plain 32-bit colour values, whatever the picture's own format.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull()) return std::nullopt;

    const int width = pixels.width();
    TRunGatherer runs;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        while (x < width) {
            const int start = x;
            while (x < width && !SameColor(row[x], transparent))
                ++x;
            if (x > start) runs.Add(start, y, x);
            ++x; // the transparent pixel that ended the run
        }
    }
    return runs.Finish();
}

} // namespace quorvane
