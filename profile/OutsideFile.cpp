#include "profile/OutsideFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("quorvane::OutsideFile", text); }

// What a path that is no regular file is, in a player's words.
QString NotAFile(mode_t mode)
{
    if (S_ISDIR(mode)) return Tr("it is a folder, not a file");
    if (S_ISFIFO(mode)) return Tr("it is a named pipe, not a file");
    if (S_ISSOCK(mode)) return Tr("it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Tr("it is a device, not a file");
    return Tr("it is not a regular file");
}

QString TooLarge(qint64 size, qint64 largest)
{
    return Tr("it is %1 bytes long, too large for such a file (at most %2 bytes)")
        .arg(size)
        .arg(largest);
}

// The system's words for an error number; qt_error_string is safe on any thread.
QString SystemReason(int error) { return qt_error_string(error); }

} // namespace

std::optional<OutsideFileError> OpenOutsideFile(QFile& file, const QString& path, qint64 largest)
{
    file.close();
    file.setFileName(path);
    if (path.isEmpty()) return OutsideFileError { Tr("no file was named"), true };
    // Non-blocking, so that a pipe or a device opens at once instead of waiting for a writer;
    // no controlling terminal from a terminal device.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return OutsideFileError { SystemReason(error), error == ENOENT || error == ENOTDIR };
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return OutsideFileError { SystemReason(error) };
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return OutsideFileError { NotAFile(info.st_mode) };
    }
    if (qint64(info.st_size) > largest) {
        ::close(fd);
        return OutsideFileError { TooLarge(qint64(info.st_size), largest) };
    }
    // A regular file: reads never wait on it anyway; plain blocking reads from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OutsideFileError { file.errorString() };
    }
    return std::nullopt;
}

std::optional<OutsideFileError> ReadOutsideFile(
    const QString& path, qint64 largest, QByteArray& data)
{
    data.clear();
    QFile file;
    if (auto error = OpenOutsideFile(file, path, largest)) return error;
    // One byte more than the bound tells a file that grew since it was opened.
    data = file.read(qMin(file.size(), largest) + 1);
    if (file.error() != QFileDevice::NoError) {
        data.clear();
        return OutsideFileError { file.errorString() };
    }
    if (data.size() > largest) {
        data.clear();
        return OutsideFileError { TooLarge(file.size(), largest) };
    }
    return std::nullopt;
}

} // namespace quorvane
