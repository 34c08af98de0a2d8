// Printing the move list: the page layout is checked on PDF output read back with pdftotext, and
// the default printer's absence is an error, not a silent job to nowhere.
#include "services/print/MovePrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using namespace quorvane;

namespace {

// The text of each page of a PDF file, its lines with the blank ones dropped and the spaces
// simplified (the layout mode widens runs of blanks).
std::vector<QStringList> PagesOf(const QString& pdf)
{
    QProcess tool;
    tool.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    EXPECT_TRUE(tool.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // after the last \f
    std::vector<QStringList> result;
    for (const QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        result.push_back(lines);
    }
    return result;
}

class PrintLayoutTest : public testing::Test {
protected:
    std::vector<QStringList> PrintToPdf(const QStringList& lines)
    {
        const QString pdf = Dir.filePath(QStringLiteral("moves.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const std::optional<QString> error = PrintLinesOn(printer, lines);
        EXPECT_FALSE(error) << error->toStdString();
        return PagesOf(pdf);
    }

    QTemporaryDir Dir;
};

TEST_F(PrintLayoutTest, OneLinePerPrintedLineInOrderOnOnePage)
{
    const QStringList moves = { "1. e2-e4  e7-e5", "2. g1-f3  b8-c6", "3. f1-b5  a7-a6", "",
        "Checkmate!", "Timer: 00:01:05 hs" };
    const std::vector<QStringList> pages = PrintToPdf(moves);
    ASSERT_EQ(pages.size(), 1u);
    QStringList expected;
    for (const QString& line : moves)
        if (!line.isEmpty()) expected << line.simplified();
    EXPECT_EQ(pages[0].join('|').toStdString(), expected.join('|').toStdString());
}

TEST_F(PrintLayoutTest, ALongListContinuesOnFurtherFullPages)
{
    QStringList moves;
    for (int i = 1; i <= 150; ++i)
        moves << QStringLiteral("%1. move %2").arg(i).arg(i * 7);
    const std::vector<QStringList> pages = PrintToPdf(moves);
    ASSERT_GE(pages.size(), 2u);

    QStringList printed;
    for (const QStringList& page : pages)
        printed += page;
    EXPECT_EQ(printed.join('|').toStdString(), moves.join('|').toStdString())
        << "every line once, in order";
    // The page area is used down to its foot: every page but the last is equally full.
    EXPECT_GE(pages[0].size(), 30);
    for (size_t i = 1; i + 1 < pages.size(); ++i)
        EXPECT_EQ(pages[i].size(), pages[0].size()) << "page " << i + 1;
    EXPECT_LE(pages.back().size(), pages[0].size());
}

TEST_F(PrintLayoutTest, AnEmptyListPrintsOneBlankPage)
{
    const std::vector<QStringList> pages = PrintToPdf({});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].isEmpty());
}

TEST(PrintLines, APrinterThatCannotStartIsAnError)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/moves.pdf")));
    EXPECT_TRUE(PrintLinesOn(printer, { QStringLiteral("1. e2-e4") }).has_value());
}

TEST(PrintLines, AJobThatCannotStartIsToldByItsTitle)
{
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("no/such/folder/moves.pdf")));
    writer.setTitle(QStringLiteral("Quorvane - 05/01/2027"));
    const std::optional<QString> error = PrintLinesOn(writer, { QStringLiteral("1. e2-e4") });
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(QStringLiteral("\"Quorvane - 05/01/2027\"")))
        << error->toStdString();
}

// The answer of a print job, waited for on the window thread's loop.
std::optional<QString> PrintAndWait(TPrintService& service, const QStringList& lines)
{
    bool done = false;
    std::optional<QString> answer;
    service.PrintLines(
        lines, QStringLiteral("Quorvane - x"), [&](const std::optional<QString>& error) {
            done = true;
            answer = error;
        });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(done) << "no answer from the print job";
    return answer;
}

// Without a print service at the address CUPS is given, the job says so, at once and without
// leaving a file behind.
TEST(DefaultPrinter, NoPrintServiceIsAnErrorAndNothingIsLeft)
{
    QTemporaryDir dir;
    const QByteArray before = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("no-cups.sock"))));
    const QString tmp = qEnvironmentVariable("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    TDefaultPrinter printer;
    const std::optional<QString> error = PrintAndWait(printer, { QStringLiteral("1. e2-e4") });
    qputenv("TMPDIR", tmp.toLocal8Bit());
    if (before.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", before);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, QStringLiteral("The print service cannot be reached."));
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "the document's file is removed";
}

// A job whose answer comes after the printer is gone: nothing is called.
TEST(DefaultPrinter, NoAnswerAfterThePrinterIsGone)
{
    QTemporaryDir dir;
    qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("no-cups.sock"))));
    bool called = false;
    {
        TDefaultPrinter printer;
        printer.PrintLines({}, QStringLiteral("Quorvane - x"),
            [&](const std::optional<QString>&) { called = true; });
    }
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    qunsetenv("CUPS_SERVER");
    EXPECT_FALSE(called);
}

// ---- A real print service --------------------------------------------------------------------
// Against the private scheduler that with_print_server.sh starts (skipped without it): a job
// that is taken, a printer that refuses jobs, a scheduler that does not answer, no printer.
class PrintService : public testing::Test {
protected:
    void SetUp() override
    {
        Scheduler = qEnvironmentVariableIntValue("QUORVANE_TEST_CUPSD_PID");
        if (Scheduler <= 0) GTEST_SKIP() << "no private print scheduler";
    }
    static void Run(const QString& program, const QStringList& arguments)
    {
        ASSERT_EQ(QProcess::execute(program, arguments), 0) << program.toStdString();
    }
    static int Spooled()
    {
        return int(QDir(qEnvironmentVariable("QUORVANE_TEST_CUPS_SPOOL"))
                       .entryList({ QStringLiteral("d*-001") }, QDir::Files)
                       .size());
    }
    int Scheduler = 0;
    TDefaultPrinter Printer;
    const QStringList Lines { QStringLiteral("1. e2-e4  e7-e5") };
};

TEST_F(PrintService, AJobIsTakenRefusedOrTimedOutAsTheServiceAnswers)
{
    const int before = Spooled();
    EXPECT_EQ(PrintAndWait(Printer, Lines), std::nullopt);
    EXPECT_EQ(Spooled(), before + 1);

    // The print service's own words for a printer that refuses jobs.
    Run(QStringLiteral("cupsreject"), { QStringLiteral("PDF") });
    const std::optional<QString> refused = PrintAndWait(Printer, Lines);
    Run(QStringLiteral("cupsaccept"), { QStringLiteral("PDF") });
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(QStringLiteral("not accepting jobs"))) << refused->toStdString();
    EXPECT_EQ(Spooled(), before + 1);

    // A scheduler that hangs: the job gives up after its timeout.
    ASSERT_EQ(kill(Scheduler, SIGSTOP), 0);
    QElapsedTimer timer;
    timer.start();
    const std::optional<QString> hung = PrintAndWait(Printer, Lines);
    const qint64 waited = timer.elapsed();
    kill(Scheduler, SIGCONT);
    EXPECT_EQ(hung, QStringLiteral("The print service does not answer."));
    EXPECT_LT(waited, 1000 * (PrintServiceTimeout.count() + 5));

    // The last printer gone.
    Run(QStringLiteral("lpadmin"), { QStringLiteral("-x"), QStringLiteral("PDF") });
    EXPECT_EQ(PrintAndWait(Printer, Lines), QStringLiteral("There is no printer installed."));
}

// A printer that is stopped takes jobs and holds them: the job is refused instead, with the
// printer's name and its reason when it gives one, and nothing is spooled.
struct StoppedCase {
    const char* name;
    QStringList disable; // cupsdisable's arguments
    QString reason; // what lpstat shows once the printer is stopped
    const char* told; // part of the answer
};
void PrintTo(const StoppedCase& c, std::ostream* out) { *out << c.name; }

class StoppedPrinter : public PrintService, public testing::WithParamInterface<StoppedCase> {
protected:
    // The scheduler takes a moment to put the reason for a stop in place: until lpstat shows the
    // printer disabled with it (at most 5 s).
    static void WaitForStop(const QString& reason)
    {
        QElapsedTimer timer;
        timer.start();
        QString state;
        while (timer.elapsed() < 5000) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), { QStringLiteral("-l"), QStringLiteral("-p") });
            lpstat.waitForFinished();
            state = QString::fromUtf8(lpstat.readAllStandardOutput());
            if (state.contains(QStringLiteral("disabled")) && state.contains(reason)) return;
            QThread::msleep(20);
        }
        FAIL() << "the printer did not stop: " << state.toStdString();
    }
    // A job under way writes its progress into the printer's state, over a reason given then:
    // until no job is left (at most 20 s).
    static void WaitForNoJobs()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), { QStringLiteral("-o") });
            lpstat.waitForFinished();
            if (lpstat.readAllStandardOutput().trimmed().isEmpty()) return;
            QThread::msleep(50);
        }
        FAIL() << "the printer's jobs did not end";
    }
};

TEST_P(StoppedPrinter, IsToldAndHoldsNoJob)
{
    const int before = Spooled();
    Run(QStringLiteral("cupsdisable"), GetParam().disable);
    WaitForStop(GetParam().reason);
    const std::optional<QString> answer = PrintAndWait(Printer, Lines);
    Run(QStringLiteral("cupsenable"), { QStringLiteral("PDF") });
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->contains(QStringLiteral("\"PDF\" is stopped"))) << answer->toStdString();
    EXPECT_TRUE(answer->contains(QString::fromUtf8(GetParam().told))) << answer->toStdString();
    EXPECT_EQ(Spooled(), before);
    // Started again, it takes the next job.
    EXPECT_EQ(PrintAndWait(Printer, Lines), std::nullopt);
    EXPECT_EQ(Spooled(), before + 1);
    WaitForNoJobs();
}

INSTANTIATE_TEST_SUITE_P(Printers, StoppedPrinter,
    testing::Values(
        // cupsdisable's own reason.
        StoppedCase { "Disabled", { QStringLiteral("PDF") }, QStringLiteral("Paused"),
            "is stopped (Paused):" },
        StoppedCase { "OutOfPaper",
            { QStringLiteral("-r"), QStringLiteral("Out of paper"), QStringLiteral("PDF") },
            QStringLiteral("Out of paper"), "is stopped (Out of paper):" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
