// The score sheet on paper: the layout of its pages as plain data, and their painting. The layout
// is made in a paint device's own units (its pixels at its resolution), so the same sheet is drawn
// onto a printer, a PDF writer or a picture.
#pragma once

#include "services/ScoreSheet.h"

#include <QLineF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QFont;

namespace quorvane {

// The faces the sheet's texts are printed in.
enum class TSheetFace {
    Title, // the game's title, on the first page
    Label, // the small names of the heading's fields
    Value, // the heading's values: the players, the date, the result
    Header, // "White" and "Black" over the columns, the heading of a further page
    Number, // the move numbers
    Move, // the moves
    Footer, // the page numbers
};

// The font of a face, in points: a painter or a font measure on a device turns them into its units.
QFont SheetFont(TSheetFace face);

// One text of a page: drawn in its box with the alignment flags; the layout has made it fit the
// box's width (a long name is elided).
struct TSheetText {
    QRectF Box;
    QString Text;
    int Flags = 0;
    TSheetFace Face = TSheetFace::Value;
};

// What makes one page, in the device's units, from the top-left corner of the page area.
struct TSheetPage {
    std::vector<QRectF> Shades; // light fills behind the column heads and the move numbers
    std::vector<QLineF> Rules; // the thin lines between the rows and the cells
    std::vector<QRectF> Frames; // the heavier frames around the heading and each column pair
    std::vector<TSheetText> Texts;
};

struct TSheetLayout {
    std::vector<TSheetPage> Pages;
    int ColumnPairs = 0; // how many (number, White, Black) column groups stand side by side
};

// The sheet laid out on pages whose area (the part inside the margins) has the given size in
// the device's units; the device gives the fonts' measures. The first page begins with the
// heading (the title, the players, the date, the result); the moves follow in rows of one move
// each (its number, White's half-move, Black's), down one column pair and on into the next, as
// many pairs side by side as the width holds, and on to further pages, each headed by the title
// and the players; every page has its number at its foot ("Page 1 of 3"). A game that began with
// Black to move shows "..." for White's half of its first row. Always at least one page.
TSheetLayout LayOutScoreSheet(
    const TScoreSheet& sheet, const QSizeF& pageArea, const QPaintDevice& device);

// Paints one page of a layout with the painter's origin at the page area's top-left corner.
void PaintSheetPage(QPainter& painter, const TSheetPage& page);

// Prints the sheet on a printer or PDF writer that is already set up, over its page area and as
// many pages as the layout has. Returns the error to show when the printer cannot start the
// document.
std::optional<QString> PrintScoreSheetOn(QPagedPaintDevice& printer, const TScoreSheet& sheet);

} // namespace quorvane
