// How readable a caption is in a picture of it: the contrast ratio of its text with what lies
// behind it, by the relative luminance of the colours.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

namespace quorvane::test {

inline double RelativeLuminance(QRgb rgb)
{
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
        + 0.0722 * channel(qBlue(rgb));
}

inline double ContrastRatio(QRgb a, QRgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In a picture of a button: the background is the most common colour, the caption the pixel
// whose contrast with it is highest (its strokes' core). A rim of 3 pixels is left out, where
// the button's own frame may be drawn. 1 means no caption can be seen.
inline double CaptionContrast(const QImage& picture)
{
    const QImage image
        = picture.copy(picture.rect().adjusted(3, 3, -3, -3)).convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) most = n, background = rgb;
    double best = 1;
    for (const auto& [rgb, n] : counts)
        best = std::max(best, ContrastRatio(rgb, background));
    return best;
}

} // namespace quorvane::test
