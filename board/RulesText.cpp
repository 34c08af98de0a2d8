/*
 * Hands Worded a callback that looks templates up through Qt, with UTF-8 strings both ways.
 */
#include "board/RulesText.h"

#include <QCoreApplication>

namespace quorvane {

QString RulesText(const TWording& wording)
{
    return QString::fromStdString(Worded(wording,
        [](const char* text) { return QCoreApplication::translate("Rules", text).toStdString(); }));
}

} // namespace quorvane
