// TProfileFile: one INI file read and written the way the Windows profile service does it.
//
// - Section and key names compare without regard to letter case.
// - ReadString returns the value of the first matching key, or the default when the file, the
//   section or the key is missing. One pair of surrounding double quotes is taken off; an
//   unquoted value has its outer blanks trimmed.
// - WriteString rewrites an existing key in its place, appends a new key at the end of its
//   section and a new section at the end of the file; every other line of the file (comments,
//   unknown sections and keys, their order) is kept as it was. A value with leading or trailing
//   blanks is written in double quotes.
//   A value that is itself wrapped in double quotes is quoted once more, so that it reads back
//   as written.
// - WriteStrings applies several writes, in their order, as one change of the file: one atomic
//   replace, so a crash leaves either the file before the batch or the file after it. A batch
//   with one name or value the file cannot hold writes nothing.
// - DeleteKey removes the key (the first matching line); a missing key or file does nothing.
// - Every change replaces the whole file atomically (a temporary file, flushed, renamed), so a
//   crash in the middle leaves the previous file whole. The file is read afresh for every call;
//   a TProfileReading reads it once for many reads.
// - Lines are kept byte for byte, whatever they hold (binary bytes, CR-LF or LF ends, a missing
//   final newline); new lines take the line end the file already uses. Names and values are
//   UTF-8. Lines before the first section, comment lines (";") and lines without "=" hold no key.
// - Names the file cannot hold as they are refuse the write with an error: a key with an equals
//   sign, a line break, a leading "[" or ";" or outer blanks; an empty section name or one with
//   "]", a line break or outer blanks; a value with a line break. An empty key is allowed.
// - Only a regular file is read, and never waited for: a folder, a named pipe, a device or a
//   socket by that name is refused at once. A file larger than LargestProfileFile is no profile
//   file of ours. A file that exists but is not read (one of those, or one that cannot be
//   opened) gives the default for every read and is never changed: writes and deletes fail;
//   ReadProblem() says why.
// - Reading and writing take time in proportion to the file's length.
//
// Errors are returned, never thrown. Only the window thread uses a profile file.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

// A failed write or delete. Message names the file.
struct ProfileError {
    QString Message;
};

// One write of a batch: section, key, value.
struct ProfileWrite {
    QString Section;
    QString Key;
    QString Value;
};

class TProfileFile {
public:
    explicit TProfileFile(QString filePath);

    const QString& FilePath() const { return FFilePath; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // The message for a file that exists but is not read (too large, no regular file, no right
    // to read it), naming the file; nothing for any other file, a missing one included.
    std::optional<ProfileError> ReadProblem() const;
    std::optional<ProfileError> WriteString(
        const QString& section, const QString& key, const QString& value);
    std::optional<ProfileError> WriteStrings(const std::vector<ProfileWrite>& writes);
    std::optional<ProfileError> DeleteKey(const QString& section, const QString& key);

    // Called after a change has been written to the temporary file, just before it replaces the
    // real one. For tests that end the process there.
    std::function<void()> BeforeReplace;

    // The folder of the program's profile files: QStandardPaths::AppConfigLocation
    // (~/.config/Quorvane, following XDG_CONFIG_HOME), created when missing.
    static QString ProfileFolder();
    // ProfileFolder() + "/" + fileName.
    static QString ProfilePath(const QString& fileName);

private:
    QString FFilePath;
};

struct TProfileLines;

// One reading of a profile file: the file as it was when this was made, for many reads that
// should not each read the file again. Reads answer as TProfileFile's do.
class TProfileReading {
public:
    explicit TProfileReading(const QString& filePath);
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    std::optional<ProfileError> ReadProblem() const;
    // Why a file that exists was not read, without its name ("it is a named pipe, not a file");
    // empty when it was read or is missing.
    QString NotReadReason() const;

private:
    QString FFilePath;
    std::shared_ptr<const TProfileLines> FLines;
};

// The largest profile file that is read. The program's own files hold a few kilobytes at most;
// anything beyond this is not worth the time a start-up would spend on it.
inline constexpr qint64 LargestProfileFile = 1024 * 1024;

// The two profile files of the program.
inline constexpr char SettingsFileName[] = "Quorvane.ini";
inline constexpr char SavedGamesFileName[] = "quorvane.sav";

} // namespace quorvane
