// PGN files from the game menu: "Open a PGN file..." and "Save as a PGN file...", through the
// desktop's file dialog, starting in the folder last used; saving replaces a file only once the
// whole game is written.
#include "app/MainWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace quorvane {

QString TForm1::AskGameFile(bool forSaving)
{
    const QString folder
        = !FPgnFolder.isEmpty() && QFileInfo(FPgnFolder).isDir() ? FPgnFolder : QDir::homePath();
    if (FAskGameFile) return FAskGameFile(forSaving, folder);
    if (forSaving)
        return QFileDialog::getSaveFileName(this, tr("Save as a PGN file"),
            QDir(folder).filePath(QStringLiteral("game.pgn")), tr("PGN games (*.pgn)"));
    return QFileDialog::getOpenFileName(this, tr("Open a PGN file"), folder,
        tr("PGN games and FEN positions (*.pgn *.fen);;PGN games (*.pgn);;FEN positions (*.fen);;"
           "All files (*)"));
}

void TForm1::OpenPgnFile()
{
    if (!ChessBrd1 || FShutDown || !MayEndGame()) return;
    const QString path = AskGameFile(false);
    if (path.isEmpty()) return;
    FPgnFolder = QFileInfo(path).absolutePath();
    if (auto error = OpenGameFile(path)) ShowError(*error);
}

void TForm1::SavePgnFile()
{
    if (!ChessBrd1 || FShutDown) return;
    QString path = AskGameFile(true);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pgn");
    FPgnFolder = QFileInfo(path).absolutePath();
    if (auto error = SaveGameFile(path)) ShowError(*error);
}

std::optional<QString> TForm1::SaveGameFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (!ChessBrd1) return tr("Cannot save %1: the game has ended.").arg(name);
    const QByteArray bytes = GamePgn().toUtf8();
    // Written beside the file and put in its place at the end: a full disk or a folder that
    // takes no file leaves the old file whole. The write is flushed before the file is put in
    // place, because a failed flush does not stop QSaveFile::commit from replacing the old file
    // with the part that was written (seen with Qt 6.4).
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("Cannot save %1: %2.").arg(name, file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno;
        const QString reason = error != 0 ? qt_error_string(error) : file.errorString();
        file.cancelWriting();
        file.commit();
        return tr("Cannot save %1: %2.").arg(name, reason);
    }
    if (!file.commit()) return tr("Cannot save %1: %2.").arg(name, file.errorString());
    return std::nullopt;
}

} // namespace quorvane
