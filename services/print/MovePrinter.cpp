#include "services/print/MovePrinter.h"

#include "services/print/ScoreSheetPrinter.h"

#include "services/LazyLibrary.h"
#include "services/LibraryNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <cstdlib>
#include <mutex>
#include <thread>

namespace quorvane {

namespace {

constexpr int PrintPointSize = 11;
constexpr int PdfResolution = 600;
const QMarginsF PdfMargins(15, 15, 15, 15);

} // namespace

QString PrintedDocumentName(const QPagedPaintDevice& printer)
{
    const auto* writer = dynamic_cast<const QPdfWriter*>(&printer);
    return writer ? writer->title() : QString();
}

std::optional<QString> PrintLinesOn(QPagedPaintDevice& printer, const QStringList& lines)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return QCoreApplication::translate(
            "TDefaultPrinter", "The printer could not start the document \"%1\".")
            .arg(PrintedDocumentName(printer));
    }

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
    if (!painter.end())
        return QCoreApplication::translate(
            "TDefaultPrinter", "The printer could not finish the document.");
    return std::nullopt;
}

namespace {

// What the job's thread checks between waits: whether the print service has had its time.
struct TDeadline {
    std::chrono::steady_clock::time_point At;
    bool Passed = false;
};

// Called by CUPS whenever an answer is slow; 0 gives up the request.
int KeepWaiting(http_t*, void* data)
{
    auto* deadline = static_cast<TDeadline*>(data);
    deadline->Passed = std::chrono::steady_clock::now() >= deadline->At;
    return deadline->Passed ? 0 : 1;
}

// The paper of the system's country: Letter in North America, A4 elsewhere.
QPageSize LocalPaper()
{
    const QLocale::Territory where = QLocale::system().territory();
    const bool letter = where == QLocale::UnitedStates || where == QLocale::Canada;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

constexpr int ConnectTimeoutMs = 3000;
constexpr double AnswerPollSeconds = 0.5;

QString NoPrinter()
{
    return QCoreApplication::translate("TDefaultPrinter", "There is no printer installed.");
}
QString NoService()
{
    return QCoreApplication::translate("TDefaultPrinter", "The print service cannot be reached.");
}
QString NoAnswer()
{
    return QCoreApplication::translate("TDefaultPrinter", "The print service does not answer.");
}

} // namespace

namespace {

// The CUPS calls a job makes, looked up on the job's thread when the first job is handed over:
// the library brings the network security and Kerberos libraries with it, some twenty, which a
// start-up with CUPS linked would load and relocate before the window could show.
struct TCupsApi {
#define QUORVANE_CUPS_CALLS(X)                                                                     \
    X(cupsServer)                                                                                  \
    X(ippPort)                                                                                     \
    X(cupsEncryption)                                                                              \
    X(httpConnect2)                                                                                \
    X(httpSetTimeout)                                                                              \
    X(httpClose)                                                                                   \
    X(cupsGetDests2)                                                                               \
    X(cupsGetDest)                                                                                 \
    X(cupsFreeDests)                                                                               \
    X(cupsPrintFile2)                                                                              \
    X(cupsLastErrorString)                                                                         \
    X(cupsGetOption)                                                                               \
    X(ippNewRequest)                                                                               \
    X(ippAddString)                                                                                \
    X(cupsDoRequest)                                                                               \
    X(ippFindAttribute)                                                                            \
    X(ippGetString)                                                                                \
    X(ippDelete)
    QUORVANE_CUPS_CALLS(QUORVANE_LAZY_MEMBER)
};

const TCupsApi* LoadCups()
{
    TLazyLibrary library(CupsLibrary);
    if (!library.IsOpen()) return nullptr;
    static TCupsApi api;
    QUORVANE_CUPS_CALLS(QUORVANE_LAZY_RESOLVE)
    return &api;
}

// The loaded calls, or null when the library is not there. Loads once, whichever thread comes
// first.
const TCupsApi* Cups()
{
    static const TCupsApi* const api = LoadCups();
    return api;
}

} // namespace

namespace {

// The printer's own words for its state ("printer-state-message", what cupsdisable -r gives):
// empty when it has none or the service does not say.
QString PrinterStateMessage(const TCupsApi& cups, http_t* http, const cups_dest_t& dest)
{
    const char* uri = cups.cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    if (!uri) return {};
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
        "printer-state-message");
    // The request is the call's to free.
    ipp_t* response = cups.cupsDoRequest(http, request, "/");
    if (!response) return {};
    ipp_attribute_t* found = cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    const char* text = found ? cups.ippGetString(found, 0, nullptr) : nullptr;
    const QString message = QString::fromUtf8(text ? text : "").trimmed();
    cups.ippDelete(response);
    return message;
}

// A stopped printer (cupsdisable, or stopped by the print service after a failure) takes a job
// and holds it, and nothing would tell the player why nothing comes out: it is refused here, as a
// printer that refuses jobs is, with the printer's reason when it gives one.
std::optional<QString> StoppedPrinter(const TCupsApi& cups, http_t* http, const cups_dest_t& dest)
{
    const char* state = cups.cupsGetOption("printer-state", dest.num_options, dest.options);
    if (!state || std::atoi(state) != IPP_PSTATE_STOPPED) return std::nullopt;
    const QString name = QString::fromUtf8(dest.name);
    const QString reason = PrinterStateMessage(cups, http, dest);
    if (reason.isEmpty())
        return QCoreApplication::translate("TDefaultPrinter",
            "The printer \"%1\" is stopped: it holds every job until it is started again.")
            .arg(name);
    return QCoreApplication::translate("TDefaultPrinter",
        "The printer \"%1\" is stopped (%2): it holds every job until it is started again.")
        .arg(name, reason);
}

} // namespace

std::optional<QString> SubmitPrintJob(const QString& pdfPath, const QString& jobTitle)
{
    // Without the CUPS library there is no printing system at all.
    const TCupsApi* cups = Cups();
    if (!cups) return NoPrinter();
    TDeadline deadline { std::chrono::steady_clock::now() + PrintServiceTimeout };
    // The server the user's set-up names; "localhost" is CUPS's own guess when nothing names one
    // and no local print service is there: no printing system at all.
    const QByteArray server = cups->cupsServer();
    http_t* http = cups->httpConnect2(server.constData(), cups->ippPort(), nullptr, AF_UNSPEC,
        cups->cupsEncryption(), 1, ConnectTimeoutMs, nullptr);
    if (!http) {
        const bool guessed = server == "localhost" && qEnvironmentVariableIsEmpty("CUPS_SERVER");
        return guessed ? NoPrinter() : NoService();
    }
    cups->httpSetTimeout(http, AnswerPollSeconds, KeepWaiting, &deadline);

    std::optional<QString> error;
    cups_dest_t* dests = nullptr;
    const int count = cups->cupsGetDests2(http, &dests);
    if (deadline.Passed) {
        error = NoAnswer();
    } else if (count == 0) {
        error = NoPrinter();
    } else {
        const cups_dest_t* dest = cups->cupsGetDest(nullptr, nullptr, count, dests);
        if (!dest) dest = &dests[0];
        error = StoppedPrinter(*cups, http, *dest);
        if (deadline.Passed) {
            error = NoAnswer();
        } else if (!error) {
            const int job = cups->cupsPrintFile2(http, dest->name,
                QFile::encodeName(pdfPath).constData(), jobTitle.toUtf8().constData(), 0, nullptr);
            if (job == 0)
                error
                    = deadline.Passed ? NoAnswer() : QString::fromUtf8(cups->cupsLastErrorString());
        }
    }
    cups->cupsFreeDests(count, dests);
    cups->httpClose(http);
    return error;
}

// Where the answers of jobs go: an object on the window thread, dropped with the printer. The lock
// keeps a job's thread from posting to it while it is being dropped.
struct TDefaultPrinter::TReplies {
    std::mutex Lock;
    std::unique_ptr<QObject> Receiver = std::make_unique<QObject>();
};

TDefaultPrinter::TDefaultPrinter()
    : FReplies(std::make_shared<TReplies>())
{
}

TDefaultPrinter::~TDefaultPrinter()
{
    // Deleting the receiver also drops the answers already posted to it.
    const std::lock_guard<std::mutex> lock(FReplies->Lock);
    FReplies->Receiver.reset();
}

void TDefaultPrinter::PrintLines(const QStringList& lines, const QString& jobTitle, TPrintDone done)
{
    PrintDocument([&lines](QPdfWriter& writer) { return PrintLinesOn(writer, lines); }, jobTitle,
        std::move(done));
}

void TDefaultPrinter::PrintScoreSheet(
    const TScoreSheet& sheet, const QString& jobTitle, TPrintDone done)
{
    PrintDocument([&sheet](QPdfWriter& writer) { return PrintScoreSheetOn(writer, sheet); },
        jobTitle, std::move(done));
}

void TDefaultPrinter::PrintDocument(const std::function<std::optional<QString>(QPdfWriter&)>& draw,
    const QString& jobTitle, TPrintDone done)
{
    auto answer = [replies = FReplies, done](const std::optional<QString>& error) {
        const std::lock_guard<std::mutex> lock(replies->Lock);
        if (!replies->Receiver) return;
        QMetaObject::invokeMethod(
            replies->Receiver.get(), [done, error] { done(error); }, Qt::QueuedConnection);
    };

    // First, here: the document as a PDF file of its own.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quorvane-print-XXXXXX.pdf")));
    if (!file.open()) {
        answer(
            QCoreApplication::translate("TDefaultPrinter", "The document could not be written: %1")
                .arg(file.errorString()));
        return;
    }
    file.setAutoRemove(false);
    const QString path = file.fileName();
    file.close();
    {
        // A PDF writer, not a QPrinter: making a QPrinter asks the print service for its default
        // printer, on this thread.
        QPdfWriter writer(path);
        writer.setTitle(jobTitle);
        writer.setResolution(PdfResolution);
        writer.setPageSize(LocalPaper());
        writer.setPageMargins(PdfMargins, QPageLayout::Millimeter);
        if (std::optional<QString> error = draw(writer)) {
            QFile::remove(path);
            answer(error);
            return;
        }
    }

    // Then, on a thread of its own: the print service may take its time or not answer at all.
    std::thread([path, jobTitle, answer] {
        const std::optional<QString> error = SubmitPrintJob(path, jobTitle);
        QFile::remove(path);
        answer(error);
    }).detach();
}

} // namespace quorvane
