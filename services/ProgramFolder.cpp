/*
 * Takes the folder from Qt, so a QCoreApplication must exist first.
 */
#include "services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace quorvane {

QString Caminho()
{
    QString folder = QCoreApplication::applicationDirPath();
    // A root folder stays "/", not "//".
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

} // namespace quorvane
