#include "app/Pictures.h"

#include "profile/OutsideFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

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

// The prefetch that exists, if any; set and cleared on the window thread.
std::mutex CurrentLock;
TPicturePrefetch* Current = nullptr;

} // namespace

QImage ReadPicture(const QString& path, const char* format, QString* error)
{
    {
        std::lock_guard<std::mutex> guard(CurrentLock);
        QImage image;
        if (Current && Current->Take(path, format, image, error)) return image;
    }
    return ReadFile(path, format, error);
}

TPicturePrefetch::TPicturePrefetch(std::vector<TPictureFile> files)
{
    {
        std::lock_guard<std::mutex> guard(CurrentLock);
        if (Current) return;
        Current = this;
    }
    for (TPictureFile& file : files)
        FEntries.push_back({ std::move(file), {}, {}, false, false });
    FThread = std::thread([this] {
        for (TEntry& entry : FEntries) {
            QString error;
            QImage image = ReadFile(entry.File.Path, entry.File.Format.constData(), &error);
            // The conversion a pixmap makes on a screen of 24 or 32 bits a pixel (it keeps what
            // is in its format already).
            if (entry.File.ForPixmap && !image.isNull())
                image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
            std::lock_guard<std::mutex> guard(FLock);
            entry.Image = std::move(image);
            entry.Error = std::move(error);
            entry.Read = true;
            FRead.notify_all();
        }
    });
}

TPicturePrefetch::~TPicturePrefetch()
{
    {
        std::lock_guard<std::mutex> guard(CurrentLock);
        if (Current == this) Current = nullptr;
    }
    if (FThread.joinable()) FThread.join();
}

bool TPicturePrefetch::Take(const QString& path, const char* format, QImage& image, QString* error)
{
    std::unique_lock<std::mutex> lock(FLock);
    for (TEntry& entry : FEntries) {
        if (entry.Taken || entry.File.Path != path || entry.File.Format != format) continue;
        FRead.wait(lock, [&entry] { return entry.Read; });
        entry.Taken = true;
        image = std::move(entry.Image);
        if (image.isNull() && error) *error = entry.Error;
        return true;
    }
    return false;
}

} // namespace quorvane
