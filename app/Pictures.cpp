#include "app/Pictures.h"

#include "profile/OutsideFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterCompiledResources() { Q_INIT_RESOURCE(app_resources); }

namespace quorvane {

void RegisterAppResources() { RegisterCompiledResources(); }

namespace {

// The largest picture file read; the program's own are a few hundred kilobytes.
constexpr qint64 LargestPictureFile = 64 * 1024 * 1024;

QImage ReadFrom(QImageReader& reader, QString* error)
{
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error) *error = reader.errorString();
    return image;
}

QImage ReadFile(const QString& path, const char* format, QString* error)
{
    // The program's own resources are read by name.
    if (path.startsWith(u':')) {
        QImageReader reader(path, format);
        return ReadFrom(reader, error);
    }
    // A file beside the program is read whole first, and only when it is a regular file: a pipe
    // or a device by that name must not hold the window thread.
    QByteArray bytes;
    if (auto problem = ReadOutsideFile(path, LargestPictureFile, bytes)) {
        if (error) *error = problem->Reason;
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QImage image = ReadFrom(reader, error);
    // The reader gives a picture read by name its ratio of 2 when the name says "@2x"; read from
    // memory, it is given here.
    if (!image.isNull() && QFileInfo(path).baseName().endsWith(QLatin1String("@2x")))
        image.setDevicePixelRatio(2.0);
    return image;
}

// The source of pictures read ahead, if any; set and cleared on the window thread.
std::mutex SourceLock;
TPictureSource Source;

} // namespace

QImage ReadPicture(const QString& path, const char* format, QString* error)
{
    {
        std::lock_guard<std::mutex> guard(SourceLock);
        QImage image;
        if (Source && Source(path, format, image, error)) return image;
    }
    return ReadFile(path, format, error);
}

QImage ReadPictureFile(const QString& path, const char* format, QString* error)
{
    return ReadFile(path, format, error);
}

bool SetPictureSource(TPictureSource source)
{
    std::lock_guard<std::mutex> guard(SourceLock);
    if (source && Source) return false;
    Source = std::move(source);
    return true;
}

} // namespace quorvane
