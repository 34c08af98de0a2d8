// Reading the program's pictures at a known format, and ahead of time on a thread of their own.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvane {

// Registers the pictures compiled into the app library (":/art", ":/glyphs", and whatever else
// app_resources.qrc holds). A static library's resources are there only once registered: the
// splash and the about box do it themselves; code that loads these pictures before either exists
// (a test of the main window, say) calls this first. Calling it again does no harm.
void RegisterAppResources();

// Reads the picture at path, stored in the given format ("png", "bmp"). The format is taken as
// given, never guessed: guessing has Qt load every image-format plugin installed to ask each one
// whether it reads the file, milliseconds at start-up for formats the program never uses. A
// picture named "name@2x.ext" carries a device pixel ratio of 2. Returns a null image when the
// file is missing or not of that format, with the reader's reason in *error when given.
QImage ReadPicture(const QString& path, const char* format, QString* error = nullptr);

// A picture file and the format it is stored in.
struct TPictureFile {
    QString Path;
    QByteArray Format;
    // Made into a pixmap once read: a prefetch gives it in the pixel format a pixmap of it has,
    // so that making the pixmap converts nothing on the window thread.
    bool ForPixmap = false;
};

// Reads pictures on a thread of its own, in order, while the window thread goes on with other
// work. While it exists, ReadPicture of one of its files (the same path and format) takes the
// picture read there, waiting for it when it is not read yet, instead of reading the file again;
// each is taken once, and one never asked for is dropped with the prefetch. The picture and the
// error are those ReadPicture itself would give. One prefetch at a time: a second one made while
// the first exists reads nothing.
class TPicturePrefetch {
public:
    explicit TPicturePrefetch(std::vector<TPictureFile> files);
    // Waits for the thread.
    ~TPicturePrefetch();
    TPicturePrefetch(const TPicturePrefetch&) = delete;
    TPicturePrefetch& operator=(const TPicturePrefetch&) = delete;

    // The picture of a file it reads, with its error, once read; false for another file or one
    // already taken.
    bool Take(const QString& path, const char* format, QImage& image, QString* error);

private:
    struct TEntry {
        TPictureFile File;
        QImage Image;
        QString Error;
        bool Read = false; // under FLock
        bool Taken = false; // under FLock
    };
    std::vector<TEntry> FEntries;
    std::mutex FLock;
    std::condition_variable FRead;
    std::thread FThread;
};

} // namespace quorvane
