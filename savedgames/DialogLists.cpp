/*
 * Fills lists with no line chosen and decides what counts as chosen. The key filter relies on that
 * same test, so it acts only until a line is chosen. Resource registration sits here too.
 */
#include "savedgames/DialogLists.h"

#include <QKeyEvent>
#include <QListWidget>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterCompiledResources() { Q_INIT_RESOURCE(savedgames_resources); }

namespace quorvane {

void RegisterSavedGamesResources() { RegisterCompiledResources(); }

void FillList(QListWidget* list, const QStringList& lines, int lineHeight)
{
    // Handlers of selection and row changes must not run on a half-filled list.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, list);
        item->setSizeHint(QSize(0, lineHeight));
    }
    list->setCurrentRow(-1);
    list->clearSelection();
}

namespace {

class TArrowChooser : public QObject {
public:
    explicit TArrowChooser(QListWidget* list)
        : QObject(list)
        , FList(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FList || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool down = key->key() == Qt::Key_Down;
        if (!(down || key->key() == Qt::Key_Up) || key->modifiers() != Qt::NoModifier) return false;
        // An empty list must stop here: Up would ask for row 0 - 1 = -1.
        if (ChosenRow(FList) >= 0 || FList->count() == 0) return false;
        FList->setCurrentRow(down ? 0 : FList->count() - 1);
        // Keeps the key from the list, which would move Down on from row 0 to row 1.
        return true;
    }

private:
    QListWidget* FList;
};

} // namespace

void ChooseLinesWithArrows(QListWidget* list) { new TArrowChooser(list); }

int ChosenRow(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    // A current but unselected row 0 gives -1, not 0.
    return item && item->isSelected() ? list->row(item) : -1;
}

} // namespace quorvane
