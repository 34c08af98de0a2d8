#include "app/Pictures.h"

#include <QImageReader>

namespace quorvane {

QImage ReadPicture(const QString& path, const char* format, QString* error)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error) *error = reader.errorString();
    return image;
}

} // namespace quorvane
