// A program folder for the game window's tests: a folder "program" in a temporary folder,
// holding the square pictures the window loads from beside its program.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace quorvane::test {

// Makes the folder and copies the committed square pictures into it; returns its path with a
// closing slash.
inline QString MakeProgramFolder(const QTemporaryDir& dir)
{
    const QString program = dir.filePath(QStringLiteral("program")) + QLatin1Char('/');
    QDir().mkpath(program);
    const QDir squares(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/squares"));
    for (const QString& f : squares.entryList({ QStringLiteral("*.dat") }))
        QFile::copy(squares.filePath(f), program + f);
    return program;
}

} // namespace quorvane::test
