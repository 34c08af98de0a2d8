/*
 * Checks an INI-style settings store against real files in temporary folders, comparing whole
 * files byte by byte. Most tests put known bytes on disk, call the store, and read the file back
 * past the store, so that a change to a neighbouring line shows up. Refused or failed changes must
 * return an error and leave the old content in place. The last part repeats this with seeded
 * random content and names. Some tests change state of the whole process (an alarm, the file size
 * limit, a signal, an environment variable) and put it back before they end.
 */
#include "profile/ProfileFile.h"
#include "profile/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {
namespace {

// A file that cannot be opened gives the marker "<missing>", so it can be told from an empty file.
// The rule rows use the same marker.
QByteArray Slurp(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

// The file is closed when this returns, so the bytes can be read through another handle at once.
// GoogleTest's ASSERT macros need a function that returns void.
void Spit(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class ProfileTest : public ::testing::Test {
protected:
    // The order of these members matters: Path is built from Dir, and Ini from Path. GoogleTest
    // makes a new fixture for each test, so no file carries over from one to the next.
    QTemporaryDir Dir;
    QString Path = Dir.filePath(QStringLiteral("test.ini"));
    TProfileFile Ini { Path };
};

// ---- The rules, one row each --------------------------------------------------------------

enum class Op { Read, Write, Delete };

struct Case {
    const char* Name;
    QByteArray Before; // "<missing>": no file
    // Decides which of the columns below are used.
    Op Operation;
    const char* Section;
    const char* Key;
    QByteArray Value; // written; or, for Read, the expected answer (default "DEF")
    QByteArray After; // the file afterwards (Write, Delete)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

// The shared fixture is not parameterized itself, so the row type is added through the interface
// class.
class ProfileRules : public ProfileTest, public ::testing::WithParamInterface<Case> { };

TEST_P(ProfileRules, Holds)
{
    const Case& c = GetParam();
    // For the marker no file is made, and the operation meets an empty folder.
    if (c.Before != "<missing>") Spit(Path, c.Before);
    // The names and values in the rows are UTF-8 literals, and some hold accented letters.
    const QString section = QString::fromUtf8(c.Section), key = QString::fromUtf8(c.Key);
    switch (c.Operation) {
    case Op::Read:
        EXPECT_EQ(Ini.ReadString(section, key, QStringLiteral("DEF")), QString::fromUtf8(c.Value));
        // For a row without a file this compares "<missing>" with itself, which shows that reading
        // does not create one.
        EXPECT_EQ(Slurp(Path), c.Before) << "reading never changes the file";
        // Read rows have no After column, so they must not reach the comparison at the end.
        return;
    case Op::Write: {
        const auto error = Ini.WriteString(section, key, QString::fromUtf8(c.Value));
        EXPECT_FALSE(error) << error->Message.toStdString();
        // What was written reads back as written.
        EXPECT_EQ(Ini.ReadString(section, key, QStringLiteral("DEF")), QString::fromUtf8(c.Value));
        break;
    }
    case Op::Delete:
        // Deleting what is not there counts as success, both for a missing key and for a missing
        // file.
        EXPECT_FALSE(Ini.DeleteKey(section, key));
        break;
    }
    // Whole bytes are compared, so spacing and line ends count. Writing "new" over "  k = old"
    // must give "  k =new": the text up to the equals sign stays, and what follows it is replaced.
    EXPECT_EQ(Slurp(Path), c.After);
}

// clang-format off
const Case RuleCases[] = {
    // Reading.
    { "ReadMissingFileGivesDefault", "<missing>", Op::Read, "Config", "Som", "DEF", {} },
    { "ReadNamesIgnoreCase", "[CONFIG]\nsOm=1\n", Op::Read, "Config", "Som", "1", {} },
    { "ReadTrimsUnquotedValue", "[s]\n  k =  a b \t\n", Op::Read, "s", "k", "a b", {} },
    { "ReadTakesOffOnePairOfQuotes", "[s]\nk= \"\"x\"\" \n", Op::Read, "s", "k", "\"x\"", {} },
    { "ReadKeepsBlanksInsideQuotes", "[s]\nk=\"  a \"\n", Op::Read, "s", "k", "  a ", {} },
    { "ReadLoneQuoteStays", "[s]\nk=\"\n", Op::Read, "s", "k", "\"", {} },
    { "ReadValueWithEquals", "[s]\nk=a=b\n", Op::Read, "s", "k", "a=b", {} },
    { "ReadEmptyKey", "[s]\n=v\n", Op::Read, "s", "", "v", {} },
    { "ReadFirstDuplicateCounts", "[s]\nk=1\nk=2\n", Op::Read, "s", "k", "1", {} },
    { "ReadCrLf", "[s]\r\nk=v\r\n", Op::Read, "s", "k", "v", {} },
    { "ReadNoFinalNewline", "[s]\nk=v", Op::Read, "s", "k", "v", {} },
    { "ReadKeyBeforeAnySectionIsNoKey", "k=v\n", Op::Read, "s", "k", "DEF", {} },
    { "ReadKeyOfOtherSectionIsNoKey", "[s]\n[t]\nk=v\n", Op::Read, "s", "k", "DEF", {} },
    { "ReadCommentIsNoKey", "[s]\n;k=v\n", Op::Read, "s", "k", "DEF", {} },
    { "ReadPastBinaryBytes", QByteArray("\x00\xff\x01[s\n[s]\n\xfe\x80\nk=v\n", 17), Op::Read, "s", "k", "v", {} },
    { "ReadSectionWithBlanks", "  [ s ]  \nk=v\n", Op::Read, "S", "K", "v", {} },
    { "ReadUtf8Names", "[s]\nPEÃO=1\n", Op::Read, "s", "peão", "1", {} },
    // Writing.
    { "WriteNewFile", "<missing>", Op::Write, "Config", "Som", "1", "[Config]\nSom=1\n" },
    { "WriteInPlaceKeepsOtherLines", "; note\n[S]\nA=1\n  k = old\nB=2\n[t]\nk=x\n", Op::Write, "s", "K", "new", "; note\n[S]\nA=1\n  k =new\nB=2\n[t]\nk=x\n" },
    { "WriteNewKeyAtEndOfSection", "[a]\nx=1\n\n[b]\ny=2\n", Op::Write, "A", "z", "3", "[a]\nx=1\nz=3\n\n[b]\ny=2\n" },
    { "WriteNewSectionAtEnd", "[a]\nx=1", Op::Write, "b", "y", "2", "[a]\nx=1\n[b]\ny=2\n" },
    { "WriteQuotesOuterBlanks", "", Op::Write, "s", "k", "  a ", "[s]\nk=\"  a \"\n" },
    { "WriteQuotesQuotedValue", "", Op::Write, "s", "k", "\"x\"", "[s]\nk=\"\"x\"\"\n" },
    { "WriteEmptyValue", "", Op::Write, "s", "k", "", "[s]\nk=\n" },
    { "WriteEmptyKey", "[s]\nk=1\n", Op::Write, "s", "", "v", "[s]\nk=1\n=v\n" },
    { "WriteFirstDuplicate", "[s]\nk=1\nk=2\n", Op::Write, "s", "k", "3", "[s]\nk=3\nk=2\n" },
    { "WriteKeepsCrLf", "[s]\r\nk=1\r\n", Op::Write, "s", "j", "2", "[s]\r\nk=1\r\nj=2\r\n" },
    { "WriteIntoFileWithoutSections", "just text\n", Op::Write, "s", "k", "1", "just text\n[s]\nk=1\n" },
    { "WriteKeepsBinaryLines", QByteArray("\xff\x00junk\n[s]\nk=1\n\xfe=\x80\r\r\n", 22), Op::Write, "s", "k", "2", QByteArray("\xff\x00junk\n[s]\nk=2\n\xfe=\x80\r\r\n", 22) },
    // Deleting.
    { "DeleteFirstDuplicate", "[s]\nK=1\nk=2\n", Op::Delete, "S", "k", {}, "[s]\nk=2\n" },
    { "DeleteMissingKeyChangesNothing", "[s]\r\nj=1", Op::Delete, "s", "k", {}, "[s]\r\nj=1" },
    { "DeleteMissingFileMakesNoFile", "<missing>", Op::Delete, "s", "k", {}, "<missing>" },
    { "DeleteLastLineWithoutNewline", "[s]\nj=1\nk=2", Op::Delete, "s", "k", {}, "[s]\nj=1\n" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Store, ProfileRules, ::testing::ValuesIn(RuleCases),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Names and values the file cannot hold --------------------------------------------------

TEST_F(ProfileTest, RefusesWhatTheFileCannotHoldAndChangesNothing)
{
    Spit(Path, "[s]\nk=1\n");
    // Each row would read back as something else. "a=b" would split at its first equals sign, "[x"
    // would look like a section and ";x" like a comment, outer blanks would be trimmed, and a line
    // break would start a new line, in "1\r\n[t]" even a new section. An empty section name is
    // refused, although an empty key is allowed.
    const struct {
        const char *Section, *Key, *Value;
    } refused[] = { { "s", "a=b", "1" }, { "s", "[x", "1" }, { "s", ";x", "1" }, { "s", " x", "1" },
        { "s", "x\t", "1" }, { "s", "a\nb", "1" }, { "s", "k", "1\r\n[t]" }, { "", "k", "1" },
        { "a]b", "k", "1" }, { " s", "k", "1" } };
    for (const auto& r : refused) {
        const auto error = Ini.WriteString(
            QString::fromUtf8(r.Section), QString::fromUtf8(r.Key), QString::fromUtf8(r.Value));
        ASSERT_TRUE(error) << r.Key;
        EXPECT_TRUE(error->Message.contains(Path)) << error->Message.toStdString();
    }
    // Compared once after the loop: a single write that got through would show here.
    EXPECT_EQ(Slurp(Path), "[s]\nk=1\n");
}

// ---- Several writes as one change ------------------------------------------------------------

TEST_F(ProfileTest, BatchAppliesItsWritesInOrderInOneReplace)
{
    Spit(Path, "; kept\r\n[b]\r\nx=1\r\n");
    int replaces = 0;
    // The store calls this hook just before the new content takes the place of the old file, so
    // counting the calls counts the replacements.
    Ini.BeforeReplace = [&] {
        ++replaces;
        // The real file is untouched until the replace.
        EXPECT_EQ(Slurp(Path), "; kept\r\n[b]\r\nx=1\r\n");
    };
    // Traced in order: the first entry adds section [a] with k=1, the second matches [b] x without
    // regard to case and sets it to 2, the third turns k=1 into k=3, and the last adds j, quoted
    // to keep its outer blanks. The new lines take over the file's CRLF ends, and the old spelling
    // "x" stays.
    const auto error
        = Ini.WriteStrings({ { QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("1") },
            { QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("2") },
            { QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("3") },
            { QStringLiteral("a"), QStringLiteral("j"), QStringLiteral(" 4 ") } });
    EXPECT_FALSE(error);
    EXPECT_EQ(replaces, 1);
    EXPECT_EQ(Slurp(Path), "; kept\r\n[b]\r\nx=2\r\n[a]\r\nk=3\r\nj=\" 4 \"\r\n");
}

TEST_F(ProfileTest, BatchWithOneRefusedNameWritesNothing)
{
    Spit(Path, "[s]\nk=1\n");
    int replaces = 0;
    Ini.BeforeReplace = [&] { ++replaces; };
    // The first entry is valid and would give k=2 on its own. The bad name in the second must hold
    // back both.
    const auto error
        = Ini.WriteStrings({ { QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2") },
            { QStringLiteral("s"), QStringLiteral("a=b"), QStringLiteral("3") } });
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->Message.contains(Path)) << error->Message.toStdString();
    // The refusal comes before the file is touched, not by undoing a finished replacement.
    EXPECT_EQ(replaces, 0);
    EXPECT_EQ(Slurp(Path), "[s]\nk=1\n");
}

TEST_F(ProfileTest, LongLinesAreReadAndKept)
{
    const QByteArray longValue(100000, 'x');
    // Between the two keys lies a line of 100000 bytes that are not valid UTF-8. It must survive
    // as bytes, not pass through a text conversion.
    const QByteArray before
        = "[s]\nlong=" + longValue + "\n" + QByteArray(100000, '\xfe') + "\nk=1";
    Spit(Path, before);
    EXPECT_EQ(
        Ini.ReadString(QStringLiteral("s"), QStringLiteral("long"), {}).toLatin1(), longValue);
    ASSERT_FALSE(Ini.WriteString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2")));
    QByteArray after = before;
    // The file ends in the value "1" without a newline, so rewriting it in place changes just this
    // one byte and adds no line end.
    after.back() = '2';
    EXPECT_EQ(Slurp(Path), after);
}

TEST_F(ProfileTest, AFileTooLargeIsNeitherReadNorChanged)
{
    // Just over the limit, a valid file whose keys would otherwise be found.
    QByteArray before = "[s]\nk=1\nlong=";
    // The padding brings the total to LargestProfileFile + 1, whatever the length of the text
    // before it.
    before += QByteArray(LargestProfileFile - before.size() + 1, 'x');
    Spit(Path, before);
    ASSERT_GT(QFileInfo(Path).size(), LargestProfileFile);

    // ReadString has no way to report an error and falls back to the default. ReadProblem is how a
    // caller learns that the file was there but not read.
    EXPECT_EQ(Ini.ReadString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")), "d");
    const auto problem = Ini.ReadProblem();
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->Message.contains(Path)) << problem->Message.toStdString();
    EXPECT_TRUE(problem->Message.contains(QStringLiteral("too large")));
    const auto write
        = Ini.WriteString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2"));
    ASSERT_TRUE(write);
    EXPECT_TRUE(write->Message.contains(QStringLiteral("too large")))
        << write->Message.toStdString();
    // A returned value is an error, so the deletion is refused as well.
    EXPECT_TRUE(Ini.DeleteKey(QStringLiteral("s"), QStringLiteral("k")));
    EXPECT_EQ(Slurp(Path), before);

    // At the limit it is read as ever; a missing file has no size problem either.
    before.chop(1);
    // One byte less is exactly the limit, which still counts as allowed.
    Spit(Path, before);
    EXPECT_FALSE(Ini.ReadProblem());
    EXPECT_EQ(Ini.ReadString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")), "1");
    // A missing file is an ordinary first start, not a problem to report.
    EXPECT_FALSE(TProfileFile(Dir.filePath(QStringLiteral("none.ini"))).ReadProblem());
}

// ---- Paths that are no files --------------------------------------------------------------------

struct NotAFileCase {
    const char* Name;
    const char* Reason; // a word of the reason given
    // Creates the path in the given folder, or returns one outside it, as for the device.
    std::function<QString(const QTemporaryDir&)> Make;
};

void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.Name; }

// Opening a pipe for reading normally waits for a writer, and a zero device has no end, so a plain
// open and read would hang on either. The kind of path has to be found out first.
const NotAFileCase NotAFileCases[] = {
    { "NamedPipeNobodyWrites", "named pipe",
        [](const QTemporaryDir& d) {
            const QString path = d.filePath(QStringLiteral("Quorvane.ini"));
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            return path;
        } },
    { "EndlessZeros", "device", [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); } },
    { "Folder", "folder",
        [](const QTemporaryDir& d) {
            const QString path = d.filePath(QStringLiteral("Quorvane.ini"));
            QDir().mkpath(path);
            return path;
        } },
};

class ProfileNotAFile : public ::testing::TestWithParam<NotAFileCase> {
protected:
    QTemporaryDir Dir;
    void SetUp() override { alarm(20); } // a read that waits or never ends stops the test here
    // Cancels the pending alarm; otherwise it would end the process during some later test.
    void TearDown() override { alarm(0); }
};

TEST_P(ProfileNotAFile, IsNeitherReadNorChangedAndSaysWhy)
{
    const QString path = GetParam().Make(Dir);
    TProfileFile ini(path);
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("Config"), QStringLiteral("Som"), QStringLiteral("d")), "d");
    // The default alone does not tell these paths from a file without the key, so the reason is
    // asked for separately.
    const auto problem = ini.ReadProblem();
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->Message.contains(path)) << problem->Message.toStdString();
    EXPECT_TRUE(problem->Message.contains(QLatin1String(GetParam().Reason)))
        << problem->Message.toStdString();

    const QFileInfo before(path);
    EXPECT_TRUE(
        ini.WriteString(QStringLiteral("Config"), QStringLiteral("Som"), QStringLiteral("0")));
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("Config"), QStringLiteral("Som")));
    const QFileInfo after(path);
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(Store, ProfileNotAFile, ::testing::ValuesIn(NotAFileCases),
    [](const ::testing::TestParamInfo<NotAFileCase>& info) {
        return std::string(info.param.Name);
    });

// ---- Failed writes ----------------------------------------------------------------------------

// A disk that fills up while the file is written (the process may write no file beyond 64 bytes):
// the write fails by the file's name, the old file stays whole and nothing is left beside it.
TEST_F(ProfileTest, FullDiskNamesTheFileAndKeepsIt)
{
    // At 15 bytes the old file fits under the 64-byte limit set below, while the new value alone
    // has 200 characters.
    const QByteArray old = "[Config]\nSom=1\n";
    Spit(Path, old);
    TProfileFile ini(Path);
    ::signal(SIGXFSZ, SIG_IGN);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write call fails with an error instead, much as on a full disk.
    rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Just the soft limit is lowered. With the hard limit kept, the process may raise it again
    // without special rights.
    const rlimit full { 64, limit.rlim_max };
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const auto error = ini.WriteString(
        QStringLiteral("Config"), QStringLiteral("Long"), QString(200, QLatin1Char('x')));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_DFL);
    // The results are checked after the limit and the signal are restored, so a failure here does
    // not leave later tests under the 64-byte limit.
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->Message.contains(Path)) << error->Message.toStdString();
    EXPECT_EQ(Slurp(Path), old);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("test.ini") })
        << "no temporary file is left behind";
}

TEST_F(ProfileTest, FailedWriteNamesTheFileAndKeepsIt)
{
    // A folder of its own, so that it can be locked while the fixture's folder stays writable.
    const QString folder = Dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Quorvane.ini");
    Spit(path, "[Config]\nSom=1\n");
    TProfileFile ini(path);
    {
        // The lock lasts for this block; the checks of the file and its folder come after it.
        test::ReadOnlyFolder locked(folder);
        // One key that exists and one that does not, so both replacing a line and adding one have
        // to fail cleanly.
        for (const char* key : { "Som", "Musica" }) {
            const auto error = ini.WriteString(
                QStringLiteral("config"), QString::fromLatin1(key), QStringLiteral("0"));
            ASSERT_TRUE(error) << key;
            EXPECT_TRUE(error->Message.contains(path)) << error->Message.toStdString();
        }
        const auto error = ini.DeleteKey(QStringLiteral("Config"), QStringLiteral("Som"));
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->Message.contains(path));
        // Reading needs no write access to the folder and goes on working.
        EXPECT_EQ(ini.ReadString(QStringLiteral("Config"), QStringLiteral("Som"), {}), "1");
    }
    EXPECT_EQ(Slurp(path), "[Config]\nSom=1\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("Quorvane.ini") })
        << "no temporary file is left behind";
}

TEST_F(ProfileTest, FileThatCannotBeReadIsNeverOverwritten)
{
    // A folder where the file should be: nothing can be read, so nothing may be written.
    const QString path = Dir.filePath(QStringLiteral("folder.ini"));
    // The inner folder is a witness: if the path were removed or replaced, it would be gone at the
    // end.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    TProfileFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")), "d");
    EXPECT_TRUE(ini.WriteString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

TEST(ProfileFolder, IsTheAppConfigFolderAndIsCreated)
{
    QTemporaryDir home;
    // An unset variable reads as empty here. The XDG rules treat an empty value like an unset one,
    // so writing it back at the end serves both cases.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Qt takes the config location on Linux from this variable, so the test does not touch the
    // user's own settings.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString folder = TProfileFile::ProfileFolder();
    EXPECT_TRUE(folder.startsWith(home.path())) << folder.toStdString();
    // Asking for the folder is enough to create it; nothing has been written yet.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(TProfileFile::ProfilePath(QLatin1String(SavedGamesFileName)),
        folder + QStringLiteral("/quorvane.sav"));
    qputenv("XDG_CONFIG_HOME", saved);
}

// ---- Seeded garbage -------------------------------------------------------------------------

// Lines split at "\n" only, the way they are kept.
QList<QByteArray> LinesOf(const QByteArray& bytes) { return bytes.split('\n'); }

// Whether every line of before is found in order among the lines of after, with at most
// `skips` lines of before missing (the one key line a write rewrote or a delete removed).
bool KeepsLines(const QByteArray& before, const QByteArray& after, int skips)
{
    // Worked on as copies, because a final newline leaves an empty last piece after the split,
    // which is dropped on both sides.
    QList<QByteArray> a = LinesOf(before), b = LinesOf(after);
    // A last line without its newline may get one.
    if (!a.isEmpty() && a.back().isEmpty()) a.pop_back();
    if (!b.isEmpty() && b.back().isEmpty()) b.pop_back();
    // The first line of after that has not been matched yet. It moves forward only, which is what
    // enforces the order.
    qsizetype j = 0;
    for (const QByteArray& line : a) {
        qsizetype k = j;
        // One carriage return more or less at the end is accepted, since a last line without its
        // newline may gain a CRLF when something is added below it.
        auto same = [&](const QByteArray& x, const QByteArray& y) {
            return x == y || (x + '\r' == y) || (x == y + '\r');
        };
        // Lines that are just in after are passed over, so additions do not count as a loss.
        while (k < b.size() && !same(b[k], line))
            ++k;
        // A lost line uses up one skip and leaves j where it was, so the next line is searched
        // from the same place. With before "k=1, j=2" and after "k=3, j=2", k=1 takes the one skip
        // and j=2 is found; with no skips the answer is false.
        if (k == b.size()) {
            if (--skips < 0) return false;
            continue;
        }
        j = k + 1;
    }
    return true;
}

class ProfileFuzz : public ProfileTest {
protected:
    // The seed is fixed, so a rerun of the same build draws the same sequence, and the round and
    // step in a message lead back to the failing case.
    std::mt19937 Rng { 20261215 };
    // Gives 0 to n - 1. n must be above 0 because of the remainder.
    int Pick(int n) { return int(Rng() % unsigned(n)); }

    QByteArray Piece()
    {
        static const char* const pieces[] = { "[", "]", "=", ";", "\"", " ", "\t", "\r", "\n",
            "\r\n", "[s]", "[S]", "[t]", "k", "K", "Game1", "x", "é", "\xff", "\xc3", "0" };
        // About one piece in 40 is a run of a single byte, 0 to 2999 long. Of the rest a quarter
        // are single random bytes, and the others come from the table, so that sections, keys and
        // quotes form often enough to matter.
        if (Pick(40) == 0) return QByteArray(Pick(3000), char(Pick(256)));
        if (Pick(4) == 0) return QByteArray(1, char(Pick(256)));
        return pieces[Pick(int(std::size(pieces)))];
    }
    // The argument counts pieces, not bytes; 0 gives an empty file.
    QByteArray Garbage(int pieces)
    {
        QByteArray b;
        for (int i = 0; i < pieces; ++i)
            b += Piece();
        return b;
    }
    QString Name()
    {
        // Mixes names that can be stored with ones that must be refused. It serves sections and
        // keys alike, and the empty name is allowed for keys alone.
        static const char* const names[] = { "s", "S", "t", "k", "K", "Game1", "é", "", " k", "a=b",
            "[k", ";k", "k\n", "\"k\"", "x y" };
        return QString::fromUtf8(names[Pick(int(std::size(names)))]);
    }
    QString Value()
    {
        // Holds values that need quotes to come back unchanged, such as " 1" and "\"q\"", and one
        // with a line break, which must be refused.
        static const char* const values[]
            = { "", "1", " 1", "1 ", "\"q\"", "\"", "a=b", "x\ny", "  rnbqk   ", "é" };
        return QString::fromUtf8(values[Pick(int(std::size(values)))]);
    }
};

TEST_F(ProfileFuzz, GarbageNeverCrashesAndWritesKeepTheRest)
{
    for (int round = 0; round < 150; ++round) {
        Spit(Path, Garbage(Pick(60)));
        // The steps of a round work on the same file, so later ones meet what earlier ones left.
        for (int step = 0; step < 6; ++step) {
            const QByteArray before = Slurp(Path);
            const QString section = Name(), key = Name(), value = Value();
            const QString tag = QStringLiteral("round %1 step %2").arg(round).arg(step);
            (void)Ini.ReadString(section, key, {});
            if (Pick(3) == 0) {
                // The default "\x01" stands for "no such key" and decides below how many lines the
                // deletion may remove.
                const QString seen = Ini.ReadString(section, key, QStringLiteral("\x01"));
                const auto error = Ini.DeleteKey(section, key);
                // Unlike a write, a deletion accepts names that cannot be stored, such as "a=b":
                // they match no key and nothing changes.
                ASSERT_FALSE(error) << tag.toStdString();
                const QByteArray after = Slurp(Path);
                // At most one line may go when the key was found, and none when it was not.
                ASSERT_TRUE(KeepsLines(before, after, seen == "\x01" ? 0 : 1)) << tag.toStdString();
                ASSERT_LE(after.size(), before.size());
                continue;
            }
            const auto error = Ini.WriteString(section, key, value);
            const QByteArray after = Slurp(Path);
            if (error) {
                // Refusals are expected here, since bad names and values are drawn on purpose.
                // They must leave the bytes as they were.
                ASSERT_EQ(after, before) << tag.toStdString();
                continue;
            }
            // Any accepted value has to come back exactly, with its outer blanks and quotes.
            ASSERT_EQ(Ini.ReadString(section, key, {}), value) << tag.toStdString();
            // One old line may be missing, the one that held the key; a new key or section just
            // adds lines.
            ASSERT_TRUE(KeepsLines(before, after, 1)) << tag.toStdString();
        }
    }
}

} // namespace
} // namespace quorvane
