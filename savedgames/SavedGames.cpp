#include "savedgames/SavedGames.h"

namespace quorvane {

namespace {

// The save dialog writes the slots' section as "save"; names compare without case, so it is
// the same section as "Save".
const QString SlotSection = QStringLiteral("Save");
const QString SlotSectionAsWritten = QStringLiteral("save");
const QString GameSection = QStringLiteral("Game");

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

} // namespace

const QString TSavedGames::EmptySlot = QStringLiteral("Empty");

TSavedGames::TSavedGames(QString filePath)
    : FIni(filePath.isEmpty() ? TProfileFile::ProfilePath(QLatin1String(SavedGamesFileName))
                              : std::move(filePath))
{
}

QString TSavedGames::SlotKey(int slot) { return QStringLiteral("Game%1").arg(slot); }

QString TSavedGames::SlotTitle(int slot, const QString& def) const
{
    return FIni.ReadString(SlotSection, SlotKey(slot), def);
}

QStringList TSavedGames::SaveListLines() const
{
    QStringList lines;
    for (int n = 0; n < SlotCount; ++n)
        lines << SlotTitle(n, EmptySlot);
    return lines;
}

QStringList TSavedGames::OpenListTitles() const
{
    QStringList titles;
    for (int n = 0; n < SlotCount; ++n) {
        const QString title = SlotTitle(n, {});
        if (!title.isEmpty()) titles << title;
    }
    return titles;
}

QString TSavedGames::ProposedTitle(int slot, const QString& lineText)
{
    return lineText == EmptySlot ? QStringLiteral("Game%1").arg(slot + 1) : lineText;
}

std::optional<QString> TSavedGames::TitleProblem(const QString& title)
{
    if (title.contains(u'=')) return QStringLiteral("A title cannot contain an equals sign (=).");
    if (title.contains(u'\n') || title.contains(u'\r'))
        return QStringLiteral("A title must be a single line.");
    if (title.startsWith(u'[') || title.startsWith(u';'))
        return QStringLiteral("A title cannot begin with \"[\" or \";\".");
    if (!title.isEmpty() && (IsBlank(title.front()) || IsBlank(title.back())))
        return QStringLiteral("A title cannot begin or end with a blank.");
    return std::nullopt;
}

std::optional<std::string> TSavedGames::PositionOf(const QString& title) const
{
    const QString text = FIni.ReadString(GameSection, title, {});
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

std::optional<ProfileError> TSavedGames::Save(
    int slot, const QString& title, const std::string& position)
{
    // One replace of the file: the slot's key and its position are written together, the
    // slots' section first, as a new file lists them.
    FIni.BeforeReplace = BeforeReplace;
    auto error = FIni.WriteStrings({
        { SlotSectionAsWritten, SlotKey(slot), title },
        { GameSection, title, QString::fromStdString(position) },
    });
    FIni.BeforeReplace = nullptr;
    return error;
}

std::optional<ProfileError> TSavedGames::Delete(const QString& title)
{
    for (int n = 0; n < SlotCount; ++n) {
        if (SlotTitle(n, {}) != title) continue;
        // A missing slot reads as an empty title: only a slot that exists is deleted.
        if (title.isEmpty() && SlotTitle(n, EmptySlot) != title) continue;
        if (auto error = FIni.DeleteKey(SlotSection, SlotKey(n))) return error;
        return FIni.DeleteKey(GameSection, title);
    }
    return std::nullopt;
}

} // namespace quorvane
