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

} // namespace quorvane
