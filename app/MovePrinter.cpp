#include "app/MovePrinter.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace quorvane {

namespace {

constexpr int PrintPointSize = 11;

} // namespace

std::optional<QString> PrintLinesOn(QPrinter& printer, const QStringList& lines)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The printer could not start the document \"%1\".")
            .arg(printer.docName());

    // A fixed-pitch font keeps the move numbers and the moves in columns.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(PrintPointSize);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int lineHeight = metrics.lineSpacing();
    // The painter's origin is the top-left corner of the page area.
    const QRect page = painter.viewport();

    int top = 0;
    for (const QString& line : lines) {
        if (top > 0 && top + lineHeight > page.height()) {
            printer.newPage();
            top = 0;
        }
        painter.drawText(QRect(0, top, page.width(), lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        top += lineHeight;
    }
    if (!painter.end()) return QStringLiteral("The printer could not finish the document.");
    return std::nullopt;
}

std::optional<QString> TDefaultPrinter::PrintLines(
    const QStringList& lines, const QString& jobTitle)
{
    // Without a printer QPrinter quietly turns into a PDF writer with no file: check first.
    // A system with printers but none marked as default prints on the first one.
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (printers.isEmpty()) return QStringLiteral("There is no printer installed.");
        target = printers.first();
    }
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(jobTitle);
    return PrintLinesOn(printer, lines);
}

} // namespace quorvane
