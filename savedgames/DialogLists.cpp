/*
 * Registers the compiled glyphs through a function outside the namespace, and refills lists
 * silently, so that ChosenRow gives -1 until a line is picked.
 */
#include "savedgames/DialogLists.h"

#include <QListWidget>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterCompiledResources() { Q_INIT_RESOURCE(savedgames_resources); }

namespace quorvane {

void RegisterSavedGamesResources() { RegisterCompiledResources(); }

void FillList(QListWidget* list, const QStringList& lines, int lineHeight)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, list);
        item->setSizeHint(QSize(0, lineHeight));
    }
    list->setCurrentRow(-1);
    list->clearSelection();
}

int ChosenRow(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    // An item can be current yet unselected; it then counts as not chosen.
    return item && item->isSelected() ? list->row(item) : -1;
}

} // namespace quorvane
