// Helpers of the outside-engine tests: waiting on the event loop with a bound, and the child
// processes this test program has.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

#include <functional>
#include <vector>

namespace quorvane::test {

// Runs the event loop until the condition holds or the time is up; whether it holds.
inline bool WaitUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// The ids of the living (not zombie) processes whose parent is this test program.
inline std::vector<long> ChildProcesses()
{
    std::vector<long> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const long pid = entry.toLong(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ')'.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields[0] == "Z") continue;
        if (fields[1].toLong() == long(getpid())) children.push_back(pid);
    }
    return children;
}

} // namespace quorvane::test
