// Reading files from outside the program: regular files only, within a bound, never waiting on a
// path that is no file. A row that waited (a pipe) or read without end (a device) would stop the
// process: the watchdog ends it after a few seconds instead of letting the run hang.
#include "profile/OutsideFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {
namespace {

constexpr qint64 Bound = 64;

struct Case {
    const char* Name;
    // Makes the path in the folder (or names one outside it) and returns it.
    std::function<QString(const QDir&)> Make;
    const char* Reason; // a word of the reason; nullptr: read, with Content
    QByteArray Content;
    bool Missing = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

QString FileWith(const QDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("file"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

QString Fifo(const QDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("fifo"));
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}

const Case Cases[] = {
    { "RegularFile", [](const QDir& d) { return FileWith(d, "[Config]\nSom=1\n"); }, nullptr,
        "[Config]\nSom=1\n" },
    { "EmptyFile", [](const QDir& d) { return FileWith(d, ""); }, nullptr, "" },
    { "AtTheBound", [](const QDir& d) { return FileWith(d, QByteArray(Bound, 'x')); }, nullptr,
        QByteArray(Bound, 'x') },
    { "OneByteOverTheBound", [](const QDir& d) { return FileWith(d, QByteArray(Bound + 1, 'x')); },
        "too large", {} },
    { "Missing", [](const QDir& d) { return d.filePath(QStringLiteral("none")); }, "", {}, true },
    { "MissingFolderOnTheWay",
        [](const QDir& d) { return FileWith(d, "x") + QStringLiteral("/below"); }, "", {}, true },
    { "Folder", [](const QDir& d) { return d.path(); }, "folder", {} },
    { "NamedPipeNobodyWrites", Fifo, "named pipe", {} },
    { "LinkToANamedPipe",
        [](const QDir& d) {
            const QString link = d.filePath(QStringLiteral("link"));
            QFile::link(Fifo(d), link);
            return link;
        },
        "named pipe", {} },
    { "EndlessZeros", [](const QDir&) { return QStringLiteral("/dev/zero"); }, "device", {} },
    { "EndlessRandomBytes", [](const QDir&) { return QStringLiteral("/dev/urandom"); }, "device",
        {} },
};

class OutsideFile : public ::testing::TestWithParam<Case> {
protected:
    QTemporaryDir Dir;
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        alarm(20); // a read that waits or never ends stops the test here
    }
    void TearDown() override { alarm(0); }
};

TEST_P(OutsideFile, IsReadOrRefusedAtOnce)
{
    const Case& c = GetParam();
    const QString path = c.Make(QDir(Dir.path()));

    QByteArray data = "before";
    const auto error = ReadOutsideFile(path, Bound, data);
    if (!c.Reason) {
        ASSERT_FALSE(error) << error->Reason.toStdString();
        EXPECT_EQ(data, c.Content);
    } else {
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->Reason.contains(QLatin1String(c.Reason))) << error->Reason.toStdString();
        EXPECT_EQ(error->Missing, c.Missing);
        EXPECT_TRUE(data.isEmpty());
    }

    // Opened for a reader of its own: the same answer.
    QFile file;
    const auto openError = OpenOutsideFile(file, path, Bound);
    EXPECT_EQ(bool(openError), bool(error));
    EXPECT_EQ(file.isOpen(), !openError);
    if (!openError) {
        EXPECT_EQ(file.readAll(), c.Content);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, OutsideFile, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvane
