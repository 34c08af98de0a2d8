// The printed score sheet: its pages laid out for real paper sizes (every move once and in order,
// the columns across the page's width, the page numbers, nothing out of the page or wider than its
// box, long names cut short), and the printed PDF read back with pdftotext.
#include "services/print/ScoreSheetPrinter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// Texts in the failures as they read.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace quorvane;

namespace {

constexpr int Dpi = 300;

// A paper at the print service's margins, with a picture of its resolution to measure the fonts.
struct TPaper {
    explicit TPaper(QPageSize::PageSizeId id)
        : Layout(QPageSize(id), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
            QPageLayout::Millimeter)
        , Device(8, 8, QImage::Format_RGB32)
    {
        Device.setDotsPerMeterX(qRound(Dpi / 0.0254));
        Device.setDotsPerMeterY(qRound(Dpi / 0.0254));
    }
    QSizeF Area() const { return Layout.paintRectPixels(Dpi).size(); }
    QPageLayout Layout;
    QImage Device;
};

// Half-moves that look like a game's: pieces, captures, checks, one long one.
QStringList Moves(int count)
{
    static const char* const some[]
        = { "e4", "Nf6", "Bxc4", "O-O-O", "Qh4+", "exd8=Q#", "Rae1", "Ng1xe2", "a3", "Kf8" };
    QStringList moves;
    for (int i = 0; i < count; ++i)
        moves << QString::fromLatin1(some[i % 10]);
    return moves;
}

struct SheetCase {
    const char* Name;
    QPageSize::PageSizeId Paper;
    int HalfMoves;
    int FirstMoveNumber;
    bool BlackMovesFirst;
    QString White;
    int Pages; // 0: more than one, as many as it takes
};
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.Name; }

const QString LongName = QStringLiteral("Grandmaster Maximilian Alexander von Hohenzollern-"
                                        "Sigmaringen of the Very Long Name Chess Club, Team A");

class ScoreSheetLayout : public testing::TestWithParam<SheetCase> {
protected:
    TScoreSheet Sheet() const
    {
        TScoreSheet sheet;
        sheet.Title = QStringLiteral("Casual game");
        sheet.White = GetParam().White;
        sheet.Black = QStringLiteral("Computer (Novice)");
        sheet.Date = QStringLiteral("Tuesday, 5 January 2027");
        sheet.Result = QStringLiteral("1/2-1/2");
        sheet.FirstMoveNumber = GetParam().FirstMoveNumber;
        sheet.BlackMovesFirst = GetParam().BlackMovesFirst;
        sheet.Moves = Moves(GetParam().HalfMoves);
        return sheet;
    }
};

TEST_P(ScoreSheetLayout, EveryMoveOnceInItsNumberedRowWithinThePages)
{
    const SheetCase& c = GetParam();
    const TPaper paper(c.Paper);
    const QRectF area(QPointF(0, 0), paper.Area());
    const TScoreSheet sheet = Sheet();
    const TSheetLayout layout = LayOutScoreSheet(sheet, area.size(), paper.Device);

    if (c.Pages > 0)
        EXPECT_EQ(layout.Pages.size(), size_t(c.Pages));
    else
        EXPECT_GE(layout.Pages.size(), 2u);
    // A4 and Letter hold three column pairs side by side; the rightmost ends at the page's
    // right edge.
    EXPECT_EQ(layout.ColumnPairs, c.Paper == QPageSize::A5 ? 2 : 3);

    // Read back as a player reads the sheet: page by page, pair by pair, row by row. The number,
    // then White's and Black's half-moves, each by its x position.
    QStringList read;
    int expectedNumber = c.FirstMoveNumber;
    for (size_t p = 0; p < layout.Pages.size(); ++p) {
        const TSheetPage& page = layout.Pages[p];
        double right = 0;
        for (const QRectF& frame : page.Frames)
            right = std::max(right, frame.right());
        EXPECT_NEAR(right, area.width(), 1.0) << "page " << p + 1;

        std::vector<const TSheetText*> cells;
        int footers = 0;
        for (const TSheetText& text : page.Texts) {
            // Inside the page area, and no wider than its box: nothing is clipped.
            EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.Box))
                << text.Text.toStdString() << " on page " << p + 1;
            const QFontMetricsF metrics(SheetFont(text.Face), const_cast<QImage*>(&paper.Device));
            EXPECT_LE(metrics.horizontalAdvance(text.Text), text.Box.width())
                << text.Text.toStdString();
            if (text.Face == TSheetFace::Number || text.Face == TSheetFace::Move)
                cells.push_back(&text);
            if (text.Face == TSheetFace::Footer) {
                ++footers;
                EXPECT_EQ(
                    text.Text, QStringLiteral("Page %1 of %2").arg(p + 1).arg(layout.Pages.size()));
            }
        }
        EXPECT_EQ(footers, 1);
        // No two texts of a page cover each other.
        for (size_t i = 0; i < page.Texts.size(); ++i)
            for (size_t j = i + 1; j < page.Texts.size(); ++j) {
                const QRectF both = page.Texts[i].Box.intersected(page.Texts[j].Box);
                EXPECT_TRUE(both.width() < 0.5 || both.height() < 0.5)
                    << page.Texts[i].Text.toStdString() << " / "
                    << page.Texts[j].Text.toStdString();
            }
        // The layout gives the cells row by row down each pair: in that order they read as the
        // game, each row's cells on one line, left to right.
        for (size_t i = 0; i < cells.size(); ++i) {
            const TSheetText& cell = *cells[i];
            if (cell.Face == TSheetFace::Number) {
                EXPECT_EQ(cell.Text, QStringLiteral("%1.").arg(expectedNumber++));
                continue;
            }
            ASSERT_GT(i, 0u);
            EXPECT_DOUBLE_EQ(cell.Box.top(), cells[i - 1]->Box.top()) << cell.Text.toStdString();
            EXPECT_GT(cell.Box.left(), cells[i - 1]->Box.left()) << cell.Text.toStdString();
            read << cell.Text;
        }
    }
    QStringList expected = sheet.Moves;
    if (c.BlackMovesFirst) expected.prepend(QStringLiteral("\u2026"));
    EXPECT_EQ(read.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(expectedNumber - c.FirstMoveNumber, (expected.size() + 1) / 2) << "rows";
}

TEST_P(ScoreSheetLayout, TheHeadingNamesTheGameAndItsPlayersOnTheFirstPageAndAfter)
{
    const SheetCase& c = GetParam();
    const TPaper paper(c.Paper);
    const TScoreSheet sheet = Sheet();
    const TSheetLayout layout = LayOutScoreSheet(sheet, paper.Area(), paper.Device);
    QStringList first;
    for (const TSheetText& text : layout.Pages[0].Texts)
        if (text.Face == TSheetFace::Title || text.Face == TSheetFace::Label
            || text.Face == TSheetFace::Value)
            first << text.Text;
    const QString white = first.value(first.indexOf(QStringLiteral("WHITE")) + 1);
    if (sheet.White == LongName) {
        // Cut short with an ellipsis where the box ends, not clipped in mid-letter.
        EXPECT_TRUE(white.endsWith(QStringLiteral("\u2026"))) << white.toStdString();
        EXPECT_TRUE(LongName.startsWith(white.chopped(1))) << white.toStdString();
        EXPECT_GT(white.size(), 10);
    } else {
        EXPECT_EQ(white, sheet.White);
    }
    EXPECT_EQ(first,
        QStringList({ QStringLiteral("Casual game"), QStringLiteral("WHITE"), white,
            QStringLiteral("BLACK"), QStringLiteral("Computer (Novice)"), QStringLiteral("DATE"),
            QStringLiteral("Tuesday, 5 January 2027"), QStringLiteral("RESULT"),
            QStringLiteral("1/2-1/2") }));
    // A further page is headed by the title, the players and the result on one line.
    for (size_t p = 1; p < layout.Pages.size(); ++p) {
        const TSheetText& heading = layout.Pages[p].Texts.at(0);
        EXPECT_TRUE(heading.Text.startsWith(QStringLiteral("Casual game: "))) << p;
        EXPECT_TRUE(sheet.White == LongName || heading.Text.endsWith(sheet.Black))
            << heading.Text.toStdString();
        EXPECT_EQ(layout.Pages[p].Texts.at(1).Text, QStringLiteral("1/2-1/2"));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ScoreSheetLayout,
    testing::Values(
        SheetCase { "OneMove", QPageSize::A4, 1, 1, false, QStringLiteral("Player"), 1 },
        SheetCase { "SixtyMoves", QPageSize::A4, 120, 1, false, QStringLiteral("Player"), 1 },
        SheetCase {
            "TwoHundredMovesSpillOver", QPageSize::A4, 400, 1, false, QStringLiteral("Player"), 0 },
        SheetCase { "TwoHundredMovesOnLetter", QPageSize::Letter, 400, 1, false,
            QStringLiteral("Player"), 0 },
        SheetCase {
            "SixtyMovesOnASmallPage", QPageSize::A5, 120, 1, false, QStringLiteral("Player"), 0 },
        SheetCase { "BlackMovesFirstFromAPosition", QPageSize::A4, 7, 23, true,
            QStringLiteral("Player"), 1 },
        SheetCase {
            "ThreeDigitMoveNumbers", QPageSize::A4, 60, 998, true, QStringLiteral("Player"), 1 },
        SheetCase { "LongPlayerNames", QPageSize::A4, 400, 1, false, LongName, 0 }),
    [](const auto& info) { return std::string(info.param.Name); });

// What pdftotext reads of a PDF, page by page.
QStringList PdfPages(const QString& pdf)
{
    QProcess tool;
    tool.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    EXPECT_TRUE(tool.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

// On paper: the PDF a printer is given holds the heading, the rows side by side across the page
// and the page numbers.
TEST(ScoreSheetPrint, APdfHoldsTheHeadingTheRowsAndThePageNumbers)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    TScoreSheet sheet;
    sheet.Title = QStringLiteral("Club championship");
    sheet.White = QStringLiteral("Ashworth, Clara");
    sheet.Black = QStringLiteral("Okonkwo, Daniel");
    sheet.Result = QStringLiteral("1-0");
    for (int i = 0; i < 100; ++i)
        sheet.Moves << QStringLiteral("Nf%1").arg(i % 2 ? 6 : 3)
                    << QStringLiteral("Ng%1").arg(i % 2 ? 8 : 1);
    const std::optional<QString> error = PrintScoreSheetOn(printer, sheet);
    ASSERT_FALSE(error) << error->toStdString();

    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Club championship WHITE BLACK Ashworth, Clara "
                                                   "Okonkwo, Daniel DATE RESULT 1-0")))
        << pages[0].toStdString();
    // Three pairs side by side: the first line of moves holds rows 1, 31 and 61.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1. Nf3 Ng1 31. Nf3 Ng1 61. Nf3 Ng1")))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].endsWith(QStringLiteral("Page 1 of 2"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].startsWith(
        QStringLiteral("Club championship: Ashworth, Clara \u2013 Okonkwo, Daniel 1-0")))
        << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("100. Nf6 Ng8"))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].endsWith(QStringLiteral("Page 2 of 2"))) << pages[1].toStdString();
}

TEST(ScoreSheetPrint, APrinterThatCannotStartIsAnError)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/sheet.pdf")));
    EXPECT_TRUE(PrintScoreSheetOn(printer, TScoreSheet()).has_value());
}

} // namespace
