// A folder in which nothing can be created or replaced, for tests of failed writes. Root writes
// into any folder whatever its mode, so while the guard lives a root test process runs with the
// effective user "nobody" (and gets root back at the end).
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/types.h>
#include <unistd.h>

namespace quorvane::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder)
        : FFolder(folder)
    {
        // Open on the way down for the other user, closed for writing.
        QFile::setPermissions(QFileInfo(folder).absolutePath(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | ReadAndEnter);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | ReadAndEnter);
        if (geteuid() == 0) FWasRoot = seteuid(NobodyId) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (FWasRoot) (void)!seteuid(0);
        QFile::setPermissions(FFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t NobodyId = 65534;
    // Group and others alike: the test process keeps root's group.
    static constexpr QFile::Permissions ReadAndEnter
        = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QString FFolder;
    bool FWasRoot = false;
};

} // namespace quorvane::test
