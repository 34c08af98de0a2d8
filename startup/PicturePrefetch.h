// Reading the main window's pictures ahead of time, on a thread of their own, while the window
// thread makes the window.
#pragma once

#include "app/Pictures.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvane {

// Reads pictures on a thread of its own, in order, while the window thread goes on with other
// work. While it exists it is the pictures' source (SetPictureSource): ReadPicture of one of its
// files (the same path and format) takes the picture read there, waiting for it when it is not
// read yet, instead of reading the file again; each is taken once, and one never asked for is
// dropped with the prefetch. The picture and the error are those ReadPicture itself would give.
// One prefetch at a time: a second one made while the first exists reads nothing.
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
    bool FSource = false; // it is the pictures' source
};

} // namespace quorvane
