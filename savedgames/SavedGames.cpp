#include "savedgames/SavedGames.h"

#include "chess/ChessGame.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// The save dialog writes the slots' section as "save"; names compare without case, so it is
// the same section as "Save".
const QString SlotSection = QStringLiteral("Save");
const QString SlotSectionAsWritten = QStringLiteral("save");
const QString GameSection = QStringLiteral("Game");
const QString RecordSection = QStringLiteral("Pgn");

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// A profile value is one line: the game's line ends and the escape sign itself are escaped.
QString EncodeGame(const QString& pgn)
{
    QString out;
    out.reserve(pgn.size() + pgn.size() / 16);
    for (const QChar c : pgn) {
        if (c == u'%')
            out += QLatin1String("%25");
        else if (c == u'\n')
            out += QLatin1String("%0A");
        else if (c == u'\r')
            out += QLatin1String("%0D");
        else
            out += c;
    }
    return out;
}

// The text EncodeGame wrote; nothing for any other escape.
std::optional<QString> DecodeGame(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            out += text[i];
            continue;
        }
        const QStringView code = text.mid(i + 1, 2);
        if (code == QLatin1String("25"))
            out += u'%';
        else if (code.compare(QLatin1String("0A"), Qt::CaseInsensitive) == 0)
            out += u'\n';
        else if (code.compare(QLatin1String("0D"), Qt::CaseInsensitive) == 0)
            out += u'\r';
        else
            return std::nullopt;
        i += 2;
    }
    return out;
}

// The slot's value in "Pgn": the half-move shown, a blank, the escaped game.
QString GameValue(const TGameToSave& game)
{
    return QString::number(game.ShownPly) + u' ' + EncodeGame(game.Pgn);
}

// The board's position at the half-move shown of a game played on it from its start; nothing
// when the game has no such half-move.
std::optional<std::string> PositionAtPly(TChessGame& board, int ply)
{
    const int first = board.RecordBeginsWithBlack() ? 1 : 0;
    const int last = 2 * (board.LastMove() - 1) + (board.LastWhiteToMove() ? 0 : 1);
    if (ply < 0 || first + ply > last) return std::nullopt;
    // A game without a move has no record entry: the board shows its one position.
    if (ply > 0 || last > first) {
        const int at = first + ply;
        if (!board.GotoPosition(at / 2 + 1, at % 2 == 0)) return std::nullopt;
    }
    return board.Position();
}

} // namespace

const QString TSavedGames::EmptySlot = QStringLiteral("Empty");

QString TSavedGames::EmptySlotText() { return QCoreApplication::translate("TSavedGames", "Empty"); }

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
    for (int n = 0; n < SlotCount; ++n) {
        const QString line = SlotTitle(n, EmptySlot);
        lines << (line == EmptySlot ? EmptySlotText() : line);
    }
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

std::vector<int> TSavedGames::OpenListSlots() const
{
    std::vector<int> lines;
    for (int n = 0; n < SlotCount; ++n)
        if (!SlotTitle(n, {}).isEmpty()) lines.push_back(n);
    return lines;
}

QString TSavedGames::ProposedTitle(int slot, const QString& lineText)
{
    if (lineText != EmptySlot && lineText != EmptySlotText()) return lineText;
    return QCoreApplication::translate("TSavedGames", "Game%1").arg(slot + 1);
}

std::optional<QString> TSavedGames::TitleProblem(const QString& title)
{
    if (title.contains(u'='))
        return QCoreApplication::translate(
            "TSavedGames", "A title cannot contain an equals sign (=).");
    if (title.contains(u'\n') || title.contains(u'\r'))
        return QCoreApplication::translate("TSavedGames", "A title must be a single line.");
    if (title.startsWith(u'[') || title.startsWith(u';'))
        return QCoreApplication::translate(
            "TSavedGames", "A title cannot begin with \"[\" or \";\".");
    if (!title.isEmpty() && (IsBlank(title.front()) || IsBlank(title.back())))
        return QCoreApplication::translate(
            "TSavedGames", "A title cannot begin or end with a blank.");
    return std::nullopt;
}

std::optional<std::string> TSavedGames::PositionOf(const QString& title) const
{
    const QString text = FIni.ReadString(GameSection, title, {});
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

std::optional<ProfileError> TSavedGames::Save(int slot, const QString& title,
    const std::string& position, const std::optional<TGameToSave>& game)
{
    // One replace of the file: the slot's key and its position are written together, the
    // slots' section first, as a new file lists them, and the game after them.
    std::vector<ProfileWrite> writes {
        { SlotSectionAsWritten, SlotKey(slot), title },
        { GameSection, title, QString::fromStdString(position) },
    };
    if (game) {
        QString value = GameValue(*game);
        // A game too long to keep leaves no older game of the slot behind either.
        if (value.toUtf8().size() > LargestGameText) value.clear();
        writes.push_back({ RecordSection, SlotKey(slot), value });
    }
    FIni.BeforeReplace = BeforeReplace;
    auto error = FIni.WriteStrings(writes);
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
        if (auto error = FIni.DeleteKey(GameSection, title)) return error;
        return FIni.DeleteKey(RecordSection, SlotKey(n));
    }
    return std::nullopt;
}

std::optional<TSlotGame> TSavedGames::GameOf(int slot) const
{
    if (slot < 0 || slot >= SlotCount) return std::nullopt;
    const TProfileReading ini(FIni.FilePath());
    const QString title = ini.ReadString(SlotSection, SlotKey(slot), {});
    const std::string position = ini.ReadString(GameSection, title, {}).toStdString();
    const QString value = ini.ReadString(RecordSection, SlotKey(slot), {});
    if (position.empty() || value.isEmpty()) return std::nullopt;

    // Step 1. The half-move shown and the game's text.
    const qsizetype blank = value.indexOf(u' ');
    bool ok = false;
    const int ply = value.left(blank).toInt(&ok, 10);
    if (blank <= 0 || !ok) return std::nullopt;
    const std::optional<QString> pgn = DecodeGame(QStringView(value).mid(blank + 1));
    if (!pgn) return std::nullopt;

    // Step 2. A game the board takes, move for move.
    TSlotGame saved { {}, ply };
    if (ReadPgn(pgn->toUtf8().toStdString(), saved.Game)) return std::nullopt;
    TChessGame trial;
    if (PlayPgnGame(trial, saved.Game)) return std::nullopt;

    // Step 3. At the half-move shown it stands as the slot's position.
    // (The position is read as the board reads it: a value trimmed by the file is blank-padded.)
    if (PositionAtPly(trial, ply) != PositionOfText(position).PositionText) return std::nullopt;
    return saved;
}

} // namespace quorvane
