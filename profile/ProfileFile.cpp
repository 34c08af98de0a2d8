#include "profile/ProfileFile.h"
#include "profile/OutsideFile.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <vector>

namespace quorvane {

// The file is handled as raw bytes, line by line: a line we do not change is written back
// byte for byte, whatever it holds (binary bytes, invalid UTF-8, a lone CR). Only the names and
// values we look at are decoded, as UTF-8. An unchanged line's text points into the bytes read,
// so that a file of a million lines costs no million allocations.
struct TProfileLines {
    enum class LineEnd : unsigned char { None, Lf, CrLf }; // None: the last line, without a newline
    struct Line {
        QByteArray Text; // without its line end
        LineEnd End = LineEnd::Lf;
    };

    bool Exists = false;
    bool Readable = true;
    QString Reason; // why a file that exists is not read
    QByteArray All; // the bytes read, which the lines' texts point into
    std::vector<Line> Lines;
};

namespace {

using ParsedFile = TProfileLines;
using Line = TProfileLines::Line;
using LineEnd = TProfileLines::LineEnd;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView Trimmed(QByteArrayView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

bool HasOuterBlank(const QString& s)
{
    return !s.isEmpty()
        && (s.front() == u' ' || s.front() == u'\t' || s.back() == u' ' || s.back() == u'\t');
}

bool HasLineBreak(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

ParsedFile Load(const QString& path)
{
    ParsedFile f;
    if (auto error = ReadOutsideFile(path, LargestProfileFile, f.All)) {
        if (error->Missing) return f;
        f.Exists = true;
        f.Readable = false;
        f.Reason = error->Reason;
        return f;
    }
    f.Exists = true;
    const QByteArray& all = f.All;
    const char* data = all.constData();
    // One line per newline, and one more for bytes after the last newline.
    f.Lines.reserve(size_t(all.count('\n')) + 1);
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype nl = all.indexOf('\n', start);
        Line line;
        if (nl < 0) {
            line.Text = QByteArray::fromRawData(data + start, all.size() - start);
            line.End = LineEnd::None;
            start = all.size();
        } else {
            qsizetype end = nl;
            const bool cr = end > start && data[end - 1] == '\r';
            if (cr) --end;
            line.Text = QByteArray::fromRawData(data + start, end - start);
            line.End = cr ? LineEnd::CrLf : LineEnd::Lf;
            start = nl + 1;
        }
        f.Lines.push_back(std::move(line));
    }
    return f;
}

// The name of a section header line ("[name]", blanks around allowed), or nothing.
std::optional<QByteArrayView> SectionName(QByteArrayView text)
{
    const QByteArrayView t = Trimmed(text);
    if (!t.startsWith('[')) return std::nullopt;
    const qsizetype close = t.indexOf(']');
    if (close < 0) return std::nullopt;
    return Trimmed(t.sliced(1, close - 1));
}

// A key line: "key=value". Comment lines (";") and lines without "=" hold no key.
struct KeyLine {
    QByteArrayView Key;
    qsizetype EqualsAt = -1;
};

std::optional<KeyLine> ParseKeyLine(QByteArrayView text)
{
    const QByteArrayView t = Trimmed(text);
    if (t.startsWith(';') || t.startsWith('[')) return std::nullopt;
    const qsizetype eq = text.indexOf('=');
    if (eq < 0) return std::nullopt;
    return KeyLine { Trimmed(text.first(eq)), eq };
}

bool IsAscii(QByteArrayView s)
{
    for (char c : s)
        if (uchar(c) >= 0x80) return false;
    return true;
}

// A name as looked for: its UTF-8 bytes, for the quick comparison of plain ASCII names.
struct Name {
    explicit Name(const QString& text)
        : Text(text)
        , Utf8(text.toUtf8())
        , Ascii(IsAscii(Utf8))
    {
    }
    QString Text;
    QByteArray Utf8;
    bool Ascii;
};

bool SameName(QByteArrayView inFile, const Name& name)
{
    // Two ASCII names compare byte by byte; only others are decoded.
    if (name.Ascii && IsAscii(inFile))
        return inFile.size() == name.Utf8.size()
            && qstrnicmp(inFile.data(), inFile.size(), name.Utf8.constData(), name.Utf8.size())
            == 0;
    return QString::fromUtf8(inFile).compare(name.Text, Qt::CaseInsensitive) == 0;
}

// Where a section and a key stand in the file: indices into Lines, -1 when absent. SectionEnd
// is one past the last line of the section.
struct Place {
    int Section = -1;
    int SectionEnd = -1;
    int Key = -1;
    qsizetype EqualsAt = -1;
};

// The first section of that name counts, and the first key of that name inside it.
Place Find(const std::vector<Line>& lines, const QString& section, const QString& key)
{
    const Name sectionName(section), keyName(key);
    Place p;
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i) {
        const auto name = SectionName(lines[size_t(i)].Text);
        if (name && SameName(*name, sectionName)) {
            p.Section = i;
            break;
        }
    }
    if (p.Section < 0) return p;
    p.SectionEnd = n;
    for (int i = p.Section + 1; i < n; ++i) {
        const QByteArray& text = lines[size_t(i)].Text;
        if (SectionName(text)) {
            p.SectionEnd = i;
            break;
        }
        if (p.Key >= 0) continue;
        const auto kl = ParseKeyLine(text);
        if (kl && SameName(kl->Key, keyName)) {
            p.Key = i;
            p.EqualsAt = kl->EqualsAt;
        }
    }
    return p;
}

// A value as read: outer blanks trimmed, then one pair of surrounding double quotes taken off.
QString DecodeValue(QByteArrayView raw)
{
    QByteArrayView v = Trimmed(raw);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.sliced(1, v.size() - 2);
    return QString::fromUtf8(v);
}

// A value as written: quoted when reading would otherwise change it (outer blanks, or a value
// that is itself wrapped in quotes).
QByteArray EncodeValue(const QString& value)
{
    const bool wrapped = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
    if (HasOuterBlank(value) || wrapped) return '"' + value.toUtf8() + '"';
    return value.toUtf8();
}

// The line end for new lines: the one the file already uses (its first line), else "\n".
LineEnd LineEndOf(const std::vector<Line>& lines)
{
    for (const Line& l : lines)
        if (l.End != LineEnd::None) return l.End;
    return LineEnd::Lf;
}

QByteArrayView EndBytes(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return "\n";
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::None:
        break;
    }
    return {};
}

QString CannotWrite(const QString& path, const QString& why)
{
    return QStringLiteral("Unable to write to %1: %2").arg(QDir::toNativeSeparators(path), why);
}

// Why a file that exists is not read, for the message of a write that is refused.
QString NotRead(const ParsedFile& f)
{
    return QStringLiteral("the file is not read (%1); it is left as it is").arg(f.Reason);
}

std::optional<ProfileError> Store(const QString& path, const std::vector<Line>& lines,
    const std::function<void()>& beforeReplace = {})
{
    qsizetype size = 0;
    for (const Line& l : lines)
        size += l.Text.size() + EndBytes(l.End).size();
    QByteArray all;
    all.reserve(size);
    for (const Line& l : lines) {
        all += l.Text;
        all += EndBytes(l.End);
    }
    // A temporary file beside the real one, flushed to disk and renamed over it: a crash or a
    // full disk leaves the previous file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ProfileError { CannotWrite(path, file.errorString()) };
    // The bytes are flushed here, before the file is put in place: a flush that fails inside
    // commit (a disk that fills up) does not stop it from replacing the old file with the part
    // that was written (seen with Qt 6.4).
    errno = 0;
    if (file.write(all) != all.size() || !file.flush()) {
        const int error = errno;
        const QString why = error != 0 ? qt_error_string(error) : file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return ProfileError { CannotWrite(path, why) };
    }
    if (beforeReplace) beforeReplace();
    if (!file.commit()) return ProfileError { CannotWrite(path, file.errorString()) };
    return std::nullopt;
}

// Names the file cannot hold as they are: they would be read back as another name, or break the
// file's lines.
std::optional<QString> NameProblem(const QString& section, const QString& key)
{
    if (section.isEmpty() || HasOuterBlank(section) || HasLineBreak(section)
        || section.contains(u']'))
        return QStringLiteral("the section name \"%1\" cannot be stored").arg(section);
    if (HasOuterBlank(key) || HasLineBreak(key) || key.contains(u'=') || key.startsWith(u'[')
        || key.startsWith(u';'))
        return QStringLiteral("the key \"%1\" cannot be stored").arg(key);
    return std::nullopt;
}

} // namespace

TProfileFile::TProfileFile(QString filePath)
    : FFilePath(std::move(filePath))
{
}

QString TProfileFile::ReadString(
    const QString& section, const QString& key, const QString& def) const
{
    return TProfileReading(FFilePath).ReadString(section, key, def);
}

std::optional<ProfileError> TProfileFile::ReadProblem() const
{
    return TProfileReading(FFilePath).ReadProblem();
}

TProfileReading::TProfileReading(const QString& filePath)
    : FFilePath(filePath)
    , FLines(std::make_shared<const TProfileLines>(Load(filePath)))
{
}

QString TProfileReading::ReadString(
    const QString& section, const QString& key, const QString& def) const
{
    const Place p = Find(FLines->Lines, section, key);
    if (p.Key < 0) return def;
    return DecodeValue(QByteArrayView(FLines->Lines[size_t(p.Key)].Text).sliced(p.EqualsAt + 1));
}

QString TProfileReading::NotReadReason() const
{
    return FLines->Readable ? QString() : FLines->Reason;
}

std::optional<ProfileError> TProfileReading::ReadProblem() const
{
    if (FLines->Readable) return std::nullopt;
    return ProfileError { QStringLiteral("%1 is not read, and is left as it is: %2.")
                              .arg(QDir::toNativeSeparators(FFilePath), FLines->Reason) };
}

namespace {

// Puts one key's value into the lines: in its place when the key exists, else at the end of its
// section, else in a new section at the end. The names have passed NameProblem.
void Apply(std::vector<Line>& lines, const ProfileWrite& w)
{
    const LineEnd end = LineEndOf(lines);
    const Place p = Find(lines, w.Section, w.Key);
    const QByteArray encoded = EncodeValue(w.Value);

    if (p.Key >= 0) {
        // In its place, with the key as the file spells it.
        QByteArray& text = lines[size_t(p.Key)].Text;
        text = text.left(p.EqualsAt + 1) + encoded;
        return;
    }
    const QByteArray keyLine = w.Key.toUtf8() + '=' + encoded;
    if (p.Section >= 0) {
        // After the section's last line that is not blank: the blank lines that part it from
        // the next section stay after the new key.
        int at = p.SectionEnd;
        while (at > p.Section + 1 && Trimmed(lines[size_t(at - 1)].Text).isEmpty())
            --at;
        if (lines[size_t(at - 1)].End == LineEnd::None) lines[size_t(at - 1)].End = end;
        lines.insert(lines.begin() + at, Line { keyLine, end });
    } else {
        if (!lines.empty() && lines.back().End == LineEnd::None) lines.back().End = end;
        lines.push_back(Line { '[' + w.Section.toUtf8() + ']', end });
        lines.push_back(Line { keyLine, end });
    }
}

} // namespace

std::optional<ProfileError> TProfileFile::WriteString(
    const QString& section, const QString& key, const QString& value)
{
    return WriteStrings({ ProfileWrite { section, key, value } });
}

std::optional<ProfileError> TProfileFile::WriteStrings(const std::vector<ProfileWrite>& writes)
{
    // Every name and value is checked before anything is written: a batch goes in whole or not
    // at all.
    for (const ProfileWrite& w : writes) {
        if (auto problem = NameProblem(w.Section, w.Key))
            return ProfileError { CannotWrite(FFilePath, *problem) };
        if (HasLineBreak(w.Value))
            return ProfileError { CannotWrite(
                FFilePath, QStringLiteral("a value cannot hold a line break")) };
    }
    ParsedFile f = Load(FFilePath);
    // Writing a file we could not read would lose what it holds.
    if (!f.Readable) return ProfileError { CannotWrite(FFilePath, NotRead(f)) };
    for (const ProfileWrite& w : writes)
        Apply(f.Lines, w);
    return Store(FFilePath, f.Lines, BeforeReplace);
}

std::optional<ProfileError> TProfileFile::DeleteKey(const QString& section, const QString& key)
{
    ParsedFile f = Load(FFilePath);
    if (!f.Exists) return std::nullopt;
    if (!f.Readable) return ProfileError { CannotWrite(FFilePath, NotRead(f)) };
    const Place p = Find(f.Lines, section, key);
    if (p.Key < 0) return std::nullopt;
    f.Lines.erase(f.Lines.begin() + p.Key);
    return Store(FFilePath, f.Lines, BeforeReplace);
}

QString TProfileFile::ProfileFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // A folder that cannot be made shows up as a write error naming the file.
    QDir().mkpath(folder);
    return folder;
}

QString TProfileFile::ProfilePath(const QString& fileName)
{
    return ProfileFolder() + QLatin1Char('/') + fileName;
}

} // namespace quorvane
