// Printing of the move list, or of the game as a score sheet, on the default printer.
#pragma once

#include "services/Services.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPdfWriter;

namespace quorvane {

// Lays the lines out on a printer or PDF writer that is already set up: one line per
// printed line from the top of the page area down, continued on a new page when the next line
// would cross the bottom; an empty list gives one blank page. Returns the error to show when the
// printer cannot start the document.
std::optional<QString> PrintLinesOn(QPagedPaintDevice& printer, const QStringList& lines);

// The title of the document a PDF writer makes (the job's title), for the error of a device
// that cannot start it; empty for other devices.
QString PrintedDocumentName(const QPagedPaintDevice& printer);

// The longest a print job waits for the print service to answer before it gives up.
inline constexpr std::chrono::seconds PrintServiceTimeout { 10 };

// Hands a PDF file to the print service (CUPS) as one job of the given title, for the default
// printer (the first printer when none is the default). Blocks the calling thread, at most
// about PrintServiceTimeout. Returns the error to show: no printer, the print service cannot be
// reached or does not answer, or the service's own words for a job it refused.
std::optional<QString> SubmitPrintJob(const QString& pdfPath, const QString& jobTitle);

// The print service of the game: the system's default printer, no dialog. The document is laid
// out as a PDF file on the window thread (no server is involved in that); a thread of the job's
// own then hands it to the print service and reports back on the window thread. Made and used on
// the window thread.
class TDefaultPrinter : public TPrintService {
public:
    TDefaultPrinter();
    // Answers of jobs still under way are dropped; their threads end on their own.
    ~TDefaultPrinter() override;
    void PrintLines(const QStringList& lines, const QString& jobTitle, TPrintDone done) override;
    void PrintScoreSheet(
        const TScoreSheet& sheet, const QString& jobTitle, TPrintDone done) override;

private:
    // Lays the document out as a PDF file with draw (which returns the error to show) and hands
    // it to the print service.
    void PrintDocument(const std::function<std::optional<QString>(QPdfWriter&)>& draw,
        const QString& jobTitle, TPrintDone done);

    struct TReplies;
    std::shared_ptr<TReplies> FReplies;
};

} // namespace quorvane
