/*
 * Builds fonts sized in pixels rather than points from a list of fallback families.
 */
#include "frame/FrameLook.h"

namespace quorvane::look {

QFont PixelFont(const QStringList& families, int pixels)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    return font;
}

} // namespace quorvane::look
