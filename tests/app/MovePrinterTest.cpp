// Printing the move list: the page layout is checked on PDF output read back with pdftotext, and
// the default printer's absence is an error, not a silent job to nowhere.
#include "app/MovePrinter.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(DefaultPrinter, NoPrinterIsAnErrorAndNothingIsWritten)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer; the job would really print";
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const std::optional<QString> error = TDefaultPrinter().PrintLines(
        { QStringLiteral("1. e2-e4") }, QStringLiteral("Quorvane - x"));
    QDir::setCurrent(before);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
