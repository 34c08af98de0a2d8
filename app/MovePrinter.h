// Printing of the move list on the default printer.
#pragma once

#include "app/Services.h"

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;

namespace quorvane {

// Lays the lines out on a printer that is already set up (a real one or a PDF file): one line per
// printed line from the top of the page area down, continued on a new page when the next line
// would cross the bottom; an empty list gives one blank page. Returns the error to show when the
// printer cannot start the document.
std::optional<QString> PrintLinesOn(QPrinter& printer, const QStringList& lines);

// The print service of the game: the system's default printer, no dialog.
class TDefaultPrinter : public TPrintService {
public:
    std::optional<QString> PrintLines(const QStringList& lines, const QString& jobTitle) override;
};

} // namespace quorvane
