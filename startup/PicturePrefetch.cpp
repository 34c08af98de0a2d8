/*
 * Decodes the listed pictures on one worker thread and hands them over through Take, which the
 * constructor installs as the picture source. The entries are complete before the thread starts
 * and the vector keeps its size while it runs, so both threads can walk it; FLock guards the
 * results and flags.
 */
#include "startup/PicturePrefetch.h"

namespace quorvane {

TPicturePrefetch::TPicturePrefetch(std::vector<TPictureFile> files)
{
    for (TPictureFile& file : files)
        FEntries.push_back({ std::move(file), {}, {}, false, false });
    if (!SetPictureSource([this](const QString& path, const char* format, QImage& image,
                              QString* error) { return Take(path, format, image, error); })) {
        // Refused as the source: no thread starts, and FSource stays false, so the destructor
        // leaves the installed source alone.
        FEntries.clear();
        return;
    }
    FSource = true;
    FThread = std::thread([this] {
        for (TEntry& entry : FEntries) {
            QString error;
            QImage image = ReadPictureFile(entry.File.Path, entry.File.Format.constData(), &error);
            // The conversion a pixmap makes on a screen of 24 or 32 bits a pixel (it keeps what
            // is in its format already).
            if (entry.File.ForPixmap && !image.isNull())
                image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
            // Decoding ran without the lock, so Take can hand over finished pictures meanwhile.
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
    if (FSource) SetPictureSource({});
    if (FThread.joinable()) FThread.join();
}

bool TPicturePrefetch::Take(const QString& path, const char* format, QImage& image, QString* error)
{
    std::unique_lock<std::mutex> lock(FLock);
    for (TEntry& entry : FEntries) {
        if (entry.Taken || entry.File.Path != path || entry.File.Format != format) continue;
        // Waiting releases the lock, which the reading thread needs to store its result.
        FRead.wait(lock, [&entry] { return entry.Read; });
        entry.Taken = true;
        image = std::move(entry.Image);
        // A failed read also returns true, with a null image.
        if (image.isNull() && error) *error = entry.Error;
        return true;
    }
    return false;
}

} // namespace quorvane
