// The tones of the main piece set: the generator paints the set's picture with them, and the board
// paints its pieces from the font symbols with them on a high-density screen.
#pragma once

#include <QColor>

namespace quorvane::piecetones {

inline const QColor IvoryTop(255, 253, 246);
inline const QColor IvoryBottom(234, 228, 214);
inline const QColor Ink(22, 20, 18);
inline const QColor EbonyTop(62, 58, 56);
inline const QColor EbonyBottom(18, 17, 16);
inline const QColor BlackDetail(214, 208, 196);
inline const QColor BlackEdge(226, 222, 212);

} // namespace quorvane::piecetones
