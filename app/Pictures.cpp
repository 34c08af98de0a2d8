/*
 * Decodes pictures either directly or from a prefetch whose thread has already begun reading them.
 * ReadPicture asks the registered prefetch first and falls back to reading the file itself when
 * Take returns false. The worker fills the entries in list order and signals after each one, so a
 * caller waits only until its own entry is done.
 */
#include "app/Pictures.h"

#include <QImageReader>

namespace quorvane {

namespace {

QImage ReadFile(const QString& path, const char* format, QString* error)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error) *error = reader.errorString();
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
        // CurrentLock stays held through any wait inside Take, so the destructor cannot unregister
        // and destroy the prefetch meanwhile.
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
    // The list is complete before the thread starts and never grows afterwards, so references to
    // entries stay valid.
    for (TPictureFile& file : files)
        FEntries.push_back({ std::move(file), {}, {}, false, false });
    FThread = std::thread([this] {
        for (TEntry& entry : FEntries) {
            QString error;
            // Decoding runs without FLock, and through ReadFile, since ReadPicture would wait on
            // this very thread.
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
        // A file listed twice can be taken twice, once from each entry.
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
