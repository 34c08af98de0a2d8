#include "services/print/ScoreSheetPrinter.h"

#include "services/print/MovePrinter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// Measures in millimetres, turned into the device's units where the layout is made.
constexpr double HeadingGapMm = 2.5; // between the title and the fields
constexpr double CellPaddingMm = 1.5; // inside a field or a move's cell
constexpr double GridGapMm = 5; // between the heading and the columns
constexpr double PairGapMm = 4; // between two column pairs
constexpr double FooterGapMm = 3; // between the columns and the page number
// A move's row is this many of the move face's line spacings high: room to read and to write.
constexpr double RowSpacing = 1.6;
// The rows of a column come in fives, as on a printed form, once there are this many or more.
constexpr int RowsInFivesFrom = 10;
// The widest move a cell is made for, whatever the game holds.
const char* const WidestMove = "Qa1xh8+";

const QString SerifFamily = QStringLiteral("DejaVu Serif");
const QString SansFamily = QStringLiteral("DejaVu Sans");

QString Tr(const char* text) { return QCoreApplication::translate("TScoreSheet", text); }

// The texts a page is made of, measured on one device.
class TPageMaker {
public:
    TPageMaker(const QSizeF& area, const QPaintDevice& device)
        : FArea(area)
        , FDevice(device)
        , FMm(device.logicalDpiX() / 25.4)
    {
    }

    double Mm(double mm) const { return mm * FMm; }
    QFontMetricsF Metrics(TSheetFace face) const
    {
        return QFontMetricsF(SheetFont(face), const_cast<QPaintDevice*>(&FDevice));
    }
    double LineHeight(TSheetFace face) const { return std::ceil(Metrics(face).lineSpacing()); }
    double Width(TSheetFace face, const QString& text) const
    {
        return Metrics(face).horizontalAdvance(text);
    }

    // A text in a box, cut short with an ellipsis when it is wider than the box.
    void Text(TSheetPage& page, TSheetFace face, const QRectF& box, const QString& text,
        int flags = Qt::AlignLeft | Qt::AlignVCenter) const
    {
        // The fonts' measures are not exact to the last fraction of a unit: a hair of room.
        const double room = std::max(0.0, box.width() - 1);
        const QString shown = Width(face, text) <= room
            ? text
            : Metrics(face).elidedText(text, Qt::ElideRight, room);
        page.Texts.push_back({ box, shown, flags | Qt::TextSingleLine, face });
    }

    const QSizeF& Area() const { return FArea; }

private:
    QSizeF FArea;
    const QPaintDevice& FDevice;
    double FMm;
};

// The first page's heading: the title, then a framed box of four fields (the players, the date,
// the result). Returns where the columns may begin.
double FirstHeading(const TPageMaker& maker, TSheetPage& page, const TScoreSheet& sheet)
{
    const double width = maker.Area().width();
    const double titleHeight = maker.LineHeight(TSheetFace::Title);
    maker.Text(page, TSheetFace::Title, QRectF(0, 0, width, titleHeight), sheet.Title,
        Qt::AlignHCenter | Qt::AlignVCenter);

    const double pad = maker.Mm(CellPaddingMm);
    const double labelHeight = maker.LineHeight(TSheetFace::Label);
    const double valueHeight = maker.LineHeight(TSheetFace::Value);
    const double fieldHeight = 2 * pad + labelHeight + valueHeight;
    const double top = titleHeight + maker.Mm(HeadingGapMm);
    const QRectF box(0, top, width, 2 * fieldHeight);
    page.Frames.push_back(box);
    page.Rules.emplace_back(width / 2, top, width / 2, top + 2 * fieldHeight);
    page.Rules.emplace_back(0, top + fieldHeight, width, top + fieldHeight);

    struct Field {
        const char* Label;
        QString Value;
    };
    const Field fields[] = {
        { QT_TRANSLATE_NOOP("TScoreSheet", "White"), sheet.White },
        { QT_TRANSLATE_NOOP("TScoreSheet", "Black"), sheet.Black },
        { QT_TRANSLATE_NOOP("TScoreSheet", "Date"), sheet.Date },
        { QT_TRANSLATE_NOOP("TScoreSheet", "Result"), sheet.Result },
    };
    for (int i = 0; i < 4; ++i) {
        const double left = (i % 2) * width / 2 + pad;
        const double y = top + (i / 2) * fieldHeight + pad;
        const double inner = width / 2 - 2 * pad;
        maker.Text(page, TSheetFace::Label, QRectF(left, y, inner, labelHeight),
            Tr(fields[i].Label).toUpper());
        maker.Text(page, TSheetFace::Value, QRectF(left, y + labelHeight, inner, valueHeight),
            fields[i].Value);
    }
    return box.bottom() + maker.Mm(GridGapMm);
}

// A further page's heading: the title and the players on one line over a rule.
double FurtherHeading(const TPageMaker& maker, TSheetPage& page, const TScoreSheet& sheet)
{
    const double width = maker.Area().width();
    const double height = maker.LineHeight(TSheetFace::Header);
    QString players = sheet.White + QStringLiteral(" \u2013 ") + sheet.Black;
    if (sheet.White.isEmpty() && sheet.Black.isEmpty()) players.clear();
    // The result sits at the right; the title and the players take the rest.
    const double resultWidth = maker.Width(TSheetFace::Header, sheet.Result) + maker.Mm(1);
    const QString line
        = players.isEmpty() ? sheet.Title : sheet.Title + QStringLiteral(": ") + players;
    maker.Text(page, TSheetFace::Header,
        QRectF(0, 0, width - resultWidth - maker.Mm(PairGapMm), height), line);
    maker.Text(page, TSheetFace::Header, QRectF(width - resultWidth, 0, resultWidth, height),
        sheet.Result, Qt::AlignRight | Qt::AlignVCenter);
    page.Rules.emplace_back(0, height + maker.Mm(1), width, height + maker.Mm(1));
    return height + maker.Mm(GridGapMm);
}

// The rows of the game: the move number and the two half-moves, empty where none was played.
struct TRow {
    int Number = 0;
    QString White, Black;
};

std::vector<TRow> RowsOf(const TScoreSheet& sheet)
{
    std::vector<TRow> rows;
    int ply = sheet.BlackMovesFirst ? 1 : 0;
    for (const QString& move : sheet.Moves) {
        if (ply % 2 == 0 || rows.empty()) {
            rows.push_back({ sheet.FirstMoveNumber + static_cast<int>(rows.size()), {}, {} });
            if (ply % 2 == 1) rows.back().White = QStringLiteral("\u2026");
        }
        (ply % 2 == 0 ? rows.back().White : rows.back().Black) = move;
        ++ply;
    }
    return rows;
}

// The widths of a column pair's three cells.
struct TPairWidths {
    double Number = 0, Move = 0;
    double Whole() const { return Number + 2 * Move; }
};

} // namespace

QFont SheetFont(TSheetFace face)
{
    struct Face {
        const QString& Family;
        double Points;
        bool Bold;
    };
    static const Face faces[] = {
        { SerifFamily, 18, true }, // Title
        { SansFamily, 6.5, false }, // Label
        { SansFamily, 11, true }, // Value
        { SansFamily, 9, true }, // Header
        { SansFamily, 8.5, false }, // Number
        { SansFamily, 10, false }, // Move
        { SansFamily, 8, false }, // Footer
    };
    const Face& f = faces[static_cast<int>(face)];
    QFont font(f.Family);
    font.setPointSizeF(f.Points);
    font.setBold(f.Bold);
    font.setStyleHint(f.Family == SerifFamily ? QFont::Serif : QFont::SansSerif);
    // The same glyph shapes and advances on paper, on a picture and in the tests' measures.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

TSheetLayout LayOutScoreSheet(
    const TScoreSheet& sheet, const QSizeF& pageArea, const QPaintDevice& device)
{
    const TPageMaker maker(pageArea, device);
    const std::vector<TRow> rows = RowsOf(sheet);
    const double width = pageArea.width();
    const double pad = maker.Mm(CellPaddingMm);

    // Step 1. The cells' widths: a move cell holds the widest move there is (and this game's
    // widest, should a font make it wider), the number cell the largest number.
    TPairWidths cells;
    const int lastNumber = sheet.FirstMoveNumber + std::max<int>(0, int(rows.size()) - 1);
    cells.Number
        = maker.Width(TSheetFace::Number, QStringLiteral("%1.").arg(std::max(lastNumber, 100)))
        + 2 * pad;
    cells.Move = std::max(maker.Width(TSheetFace::Move, QLatin1String(WidestMove)),
        std::max(maker.Width(TSheetFace::Header, Tr("White")),
            maker.Width(TSheetFace::Header, Tr("Black"))));
    for (const TRow& row : rows)
        cells.Move = std::max({ cells.Move, maker.Width(TSheetFace::Move, row.White),
            maker.Width(TSheetFace::Move, row.Black) });
    // The padding, and a hair for the fonts' rounding (see TPageMaker::Text).
    cells.Number = std::ceil(cells.Number) + 2;
    cells.Move = std::ceil(cells.Move) + 2 * pad + 2;

    // Step 2. As many pairs as the width holds, widened to fill it.
    const double gap = maker.Mm(PairGapMm);
    TSheetLayout layout;
    layout.ColumnPairs = std::max(1, static_cast<int>((width + gap) / (cells.Whole() + gap)));
    const double pairWidth = (width - (layout.ColumnPairs - 1) * gap) / layout.ColumnPairs;
    cells.Move = std::max(cells.Move, (pairWidth - cells.Number) / 2);

    // Step 3. The pages, each as full as its rows allow.
    const double rowHeight = std::ceil(maker.LineHeight(TSheetFace::Move) * RowSpacing);
    const double footerHeight = maker.LineHeight(TSheetFace::Footer);
    const double gridBottom = pageArea.height() - footerHeight - maker.Mm(FooterGapMm);
    size_t next = 0;
    do {
        TSheetPage page;
        const double top = layout.Pages.empty() ? FirstHeading(maker, page, sheet)
                                                : FurtherHeading(maker, page, sheet);
        int rowsInColumn = std::max(1, static_cast<int>((gridBottom - top) / rowHeight) - 1);
        if (rowsInColumn >= RowsInFivesFrom) rowsInColumn -= rowsInColumn % 5;
        const double height = (rowsInColumn + 1) * rowHeight;

        for (int pair = 0; pair < layout.ColumnPairs; ++pair) {
            const double left = pair * (cells.Whole() + gap);
            const double whiteLeft = left + cells.Number;
            const double blackLeft = whiteLeft + cells.Move;
            const double right = blackLeft + cells.Move;
            page.Shades.emplace_back(left, top, right - left, rowHeight);
            page.Shades.emplace_back(left, top + rowHeight, cells.Number, height - rowHeight);
            page.Frames.emplace_back(left, top, right - left, height);
            for (int r = 1; r <= rowsInColumn; ++r)
                page.Rules.emplace_back(left, top + r * rowHeight, right, top + r * rowHeight);
            page.Rules.emplace_back(whiteLeft, top, whiteLeft, top + height);
            page.Rules.emplace_back(blackLeft, top, blackLeft, top + height);
            const auto cell = [&](double x, double w, int r) {
                return QRectF(x + pad, top + r * rowHeight, w - 2 * pad, rowHeight);
            };
            maker.Text(page, TSheetFace::Header, cell(whiteLeft, cells.Move, 0), Tr("White"),
                Qt::AlignHCenter | Qt::AlignVCenter);
            maker.Text(page, TSheetFace::Header, cell(blackLeft, cells.Move, 0), Tr("Black"),
                Qt::AlignHCenter | Qt::AlignVCenter);
            for (int r = 1; r <= rowsInColumn && next < rows.size(); ++r, ++next) {
                const TRow& row = rows[next];
                maker.Text(page, TSheetFace::Number, cell(left, cells.Number, r),
                    QStringLiteral("%1.").arg(row.Number), Qt::AlignRight | Qt::AlignVCenter);
                if (!row.White.isEmpty())
                    maker.Text(page, TSheetFace::Move, cell(whiteLeft, cells.Move, r), row.White);
                if (!row.Black.isEmpty())
                    maker.Text(page, TSheetFace::Move, cell(blackLeft, cells.Move, r), row.Black);
            }
        }
        layout.Pages.push_back(std::move(page));
    } while (next < rows.size());

    // Step 4. The page numbers, now that their count is known.
    const int count = static_cast<int>(layout.Pages.size());
    for (int i = 0; i < count; ++i)
        maker.Text(layout.Pages[i], TSheetFace::Footer,
            QRectF(0, pageArea.height() - footerHeight, width, footerHeight),
            QCoreApplication::translate("TScoreSheet", "Page %1 of %2").arg(i + 1).arg(count),
            Qt::AlignHCenter | Qt::AlignVCenter);
    return layout;
}

void PaintSheetPage(QPainter& painter, const TSheetPage& page)
{
    painter.save();
    const double mm = painter.device()->logicalDpiX() / 25.4;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 236, 236));
    for (const QRectF& shade : page.Shades)
        painter.drawRect(shade);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 120, 120), 0.2 * mm));
    for (const QLineF& rule : page.Rules)
        painter.drawLine(rule);
    painter.setPen(QPen(Qt::black, 0.45 * mm));
    for (const QRectF& frame : page.Frames)
        painter.drawRect(frame);
    for (const TSheetText& text : page.Texts) {
        painter.setFont(SheetFont(text.Face));
        painter.setPen(text.Face == TSheetFace::Label || text.Face == TSheetFace::Footer
                ? QColor(90, 90, 90)
                : QColor(Qt::black));
        painter.drawText(text.Box, text.Flags, text.Text);
    }
    painter.restore();
}

std::optional<QString> PrintScoreSheetOn(QPagedPaintDevice& printer, const TScoreSheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return QCoreApplication::translate(
            "TDefaultPrinter", "The printer could not start the document \"%1\".")
            .arg(PrintedDocumentName(printer));
    }
    // The painter's origin is the top-left corner of the page area.
    const TSheetLayout layout = LayOutScoreSheet(sheet, painter.viewport().size(), printer);
    for (size_t i = 0; i < layout.Pages.size(); ++i) {
        if (i > 0) printer.newPage();
        PaintSheetPage(painter, layout.Pages[i]);
    }
    if (!painter.end())
        return QCoreApplication::translate(
            "TDefaultPrinter", "The printer could not finish the document.");
    return std::nullopt;
}

} // namespace quorvane
