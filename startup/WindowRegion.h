// The shape of a borderless window cut out of a picture.
#pragma once

#include <QImage>
#include <QRegion>

#include <optional>

namespace quorvane {

// Rectangles gathered before they are united into the region built so far.
constexpr int RegionBlockRects = 2000;

// The region covered by the pixels of the picture whose colour is not exactly the transparent
// one (red, green and blue compared, alpha ignored, no tolerance). Every run of such pixels in
// a row becomes a rectangle one pixel high, so the region's rectangles are in picture
// coordinates. A picture whose every pixel is transparent gives an empty region; a null picture
// gives no region at all (std::nullopt).
std::optional<QRegion> RegionFromPicture(const QImage& picture, QRgb transparent);

} // namespace quorvane
