// Files that come from outside the program (a game file named on the command line, the settings
// and saved-games files, the pictures, sounds and tune beside the program), opened so that no
// path can stall the window thread or fill the memory.
//
// Only a regular file is read. The path is opened without waiting (a named pipe nobody writes
// to opens at once, as does a device) and what it is is asked of the open file itself, so a file
// replaced in between cannot slip through; a folder, a pipe, a device or a socket is refused at
// once with the reason. A file larger than the reader's bound is refused before anything is read,
// and no more than the bound is ever read, even from a file that grows meanwhile.
//
// The reasons are short sentences for a player, without the file's name ("it is a named pipe,
// not a file"): the caller names the file. Any thread may call these.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace quorvane {

// Why an outside file was not opened or read. Missing is set when there is no file by that
// name, which many callers treat as no error.
struct OutsideFileError {
    QString Reason;
    bool Missing = false;
};

// Opens path read-only into file when it is a regular file of at most largest bytes. On success
// the file is open by its handle, positioned at its start.
std::optional<OutsideFileError> OpenOutsideFile(QFile& file, const QString& path, qint64 largest);

// The whole content of a regular file of at most largest bytes, into data.
std::optional<OutsideFileError> ReadOutsideFile(
    const QString& path, qint64 largest, QByteArray& data);

} // namespace quorvane
