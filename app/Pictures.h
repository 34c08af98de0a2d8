// Reading the program's pictures at a known format, or taking them from a source that read them
// ahead of time.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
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

// Reads the picture file itself, as ReadPicture does when no source holds it.
QImage ReadPictureFile(const QString& path, const char* format, QString* error = nullptr);

// Pictures read ahead of time: for a file and its format, gives the picture and the reader's
// error and returns true, or returns false for a file it does not hold. ReadPicture asks it first.
// It may be called on any thread that reads pictures, one call at a time.
using TPictureSource
    = std::function<bool(const QString& path, const char* format, QImage& image, QString* error)>;

// Sets the source ReadPicture asks first, or clears it with an empty one. A source is set once at
// a time: setting one while another is set changes nothing and returns false.
bool SetPictureSource(TPictureSource source);

} // namespace quorvane
