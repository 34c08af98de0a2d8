// Reading the program's pictures at a known format.
#pragma once

#include <QImage>
#include <QString>

namespace quorvane {

// Reads the picture at path, stored in the given format ("png", "bmp"). The format is taken as
// given, never guessed: guessing has Qt load every image-format plugin installed to ask each one
// whether it reads the file, milliseconds at start-up for formats the program never uses. A
// picture named "name@2x.ext" carries a device pixel ratio of 2. Returns a null image when the
// file is missing or not of that format, with the reader's reason in *error when given.
QImage ReadPicture(const QString& path, const char* format, QString* error = nullptr);

} // namespace quorvane
