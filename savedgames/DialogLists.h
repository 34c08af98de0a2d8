// What the save and open dialogs share besides their frame: the lists of lines and the glyphs
// compiled into this library.
#pragma once

#include <QStringList>

class QListWidget;

namespace quorvane {

// Registers the glyphs compiled into this library (":/savedgames/..."); a static library's
// resources are there only once registered. Calling it again does no harm.
void RegisterSavedGamesResources();

// Fills a list with lines of a fixed height; nothing is chosen afterwards.
void FillList(QListWidget* list, const QStringList& lines, int lineHeight);

// The row of the chosen line (current and selected), or -1.
int ChosenRow(const QListWidget* list);

// Lets the arrow keys choose a line of a list in which none is chosen yet: Down chooses the
// first line and Up the last, as in any desktop list (on its own a list that takes the focus
// from the keyboard puts its cursor on the first line unchosen, so the first Down would choose
// the second). The list owns what this adds.
void ChooseLinesWithArrows(QListWidget* list);

} // namespace quorvane
