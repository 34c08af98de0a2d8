// The move list: its lines (the squares of each half-move, or its standard notation), the line
// of the position shown marked, and going to a position by its line, with the mouse or the keys.
#include "app/MainWindow.h"

#include "chess/Pgn.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace quorvane {

namespace {

int PlyOf(int moveNumber, bool whiteToMove) { return 2 * (moveNumber - 1) + (whiteToMove ? 0 : 1); }

int FirstPly(const TChessBrd& b) { return b.RecordBeginsWithBlack() ? 1 : 0; }
int LastPly(const TChessBrd& b) { return PlyOf(b.LastMove(), b.LastWhiteToMove()); }
int ShownPly(const TChessBrd& b) { return PlyOf(b.CurrentMove(), b.WhiteToMove()); }

// Home, End, Up, Down, Page Up and Page Down of a focused list, without modifiers, go to a
// position; typed text does nothing; the other keys reach the list as always.
class TMoveListKeys : public QObject {
public:
    TMoveListKeys(QListWidget* list, std::function<void(int key)> onKey)
        : QObject(list)
        , FOnKey(std::move(onKey))
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool ours = k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_Up
            || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
        if (ours && mods == Qt::NoModifier) {
            FOnKey(k);
            return true;
        }
        // Typed letters and digits would choose the line they begin, away from the position
        // shown; they do nothing here.
        const QString text = key->text();
        const bool typed = !text.isEmpty() && text.front().isPrint() && text.front() != u' '
            && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> FOnKey;
};

// The mouse on the list's lines: only a left click chooses a line (and goes to its position);
// another button or a drag with the button held leaves the marked line where it is, and once a
// button is let go the mark is set again by the position shown (a press let go off the lines
// goes nowhere).
class TMoveListMouse : public QObject {
public:
    TMoveListMouse(QListWidget* list, std::function<void()> afterRelease)
        : QObject(list)
        , FAfterRelease(std::move(afterRelease))
    {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
            break;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) return true;
            break;
        case QEvent::MouseButtonRelease:
            QTimer::singleShot(0, this, FAfterRelease);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FAfterRelease;
};

} // namespace

void TForm1::MoveListLines(std::vector<std::string>& lines) const
{
    if (FStandardNotation)
        GetSanMoveList(*ChessBrd1, lines);
    else
        ChessBrd1->GetMoveList(lines);
}

void TForm1::RefreshMoveList()
{
    if (!ChessBrd1 || !ListBox1) return;
    std::vector<std::string> lines;
    MoveListLines(lines);
    const int count = int(lines.size());
    const int first = FirstPly(*ChessBrd1);
    for (int i = 0; i < count; ++i) {
        const QString text = QString::fromStdString(lines[size_t(i)]);
        QListWidgetItem* item = ListBox1->item(i);
        if (!item) item = new QListWidgetItem(ListBox1);
        if (item->text() != text) item->setText(text);
        // A screen reader hears Black's lines with their move number, not as a run of blanks.
        const int ply = first + i;
        QString spoken;
        if (ply % 2 == 1 && text.startsWith(u' ')) {
            const int number = (FStandardNotation ? ChessBrd1->FirstMoveNumber() : 1) + ply / 2;
            spoken = QStringLiteral("%1... %2").arg(number).arg(text.trimmed());
        }
        item->setData(Qt::AccessibleTextRole, spoken.isEmpty() ? QVariant() : QVariant(spoken));
    }
    while (ListBox1->count() > count)
        delete ListBox1->takeItem(ListBox1->count() - 1);
    MarkCurrentLine();
}

int TForm1::CurrentMoveListLine() const
{
    if (!ChessBrd1) return -1;
    return ShownPly(*ChessBrd1) - FirstPly(*ChessBrd1) - 1;
}

void TForm1::MarkCurrentLine()
{
    if (!ChessBrd1 || !ListBox1) return;
    const int row = CurrentMoveListLine();
    const int moves = LastPly(*ChessBrd1) - FirstPly(*ChessBrd1);
    for (int i = 0; i < moves && i < ListBox1->count(); ++i) {
        QListWidgetItem* item = ListBox1->item(i);
        QFont font = ListBox1->font();
        font.setBold(i == row);
        if (item->font() != font) item->setFont(font);
    }
    // While the list does not have the keys the line is only chosen, not made current: a current
    // line would take a screen reader's focus to the list, off the board that has the keys.
    const bool boardKeeps = !ListBox1->hasFocus();
    if (row >= 0 && row < ListBox1->count()) {
        if (boardKeeps) {
            ListBox1->clearSelection();
            ListBox1->item(row)->setSelected(true);
        } else {
            ListBox1->setCurrentRow(row);
        }
        ListBox1->scrollToItem(ListBox1->item(row));
    } else {
        ListBox1->setCurrentRow(-1);
        ListBox1->clearSelection();
        ListBox1->scrollToTop();
    }
}

void TForm1::SetStandardNotation(bool on)
{
    if (FStandardNotation == on) return;
    FStandardNotation = on;
    if (!ChessBrd1 || !ListBox1) return;
    // Only the half-moves' lines change: the closing lines of a finished game stay.
    std::vector<std::string> lines;
    MoveListLines(lines);
    for (int i = 0; i < int(lines.size()) && i < ListBox1->count(); ++i)
        ListBox1->item(i)->setText(QString::fromStdString(lines[size_t(i)]));
    if (ListBox1->count() < int(lines.size())) RefreshMoveList();
}

void TForm1::GoToPly(int ply)
{
    if (!ChessBrd1) return;
    const TChessBrd& b = *ChessBrd1;
    if (ply < FirstPly(b) || ply > LastPly(b)) return;
    if (ply == ShownPly(b)) {
        MarkCurrentLine(); // a click on the marked line chose it again
        return;
    }
    // Stepping there with the buttons would stop the computer and not start it again; before
    // the end, a finished game can go on from there, as after Move back.
    ChessBrd1->GotoPosition(ply / 2 + 1, ply % 2 == 0);
    RefreshMoveList();
    if (ply < LastPly(b) && Panel1) Panel1->setEnabled(true);
}

void TForm1::GoToMoveListLine(int row)
{
    if (!ChessBrd1 || row < 0) return;
    const TChessBrd& b = *ChessBrd1;
    if (row >= LastPly(b) - FirstPly(b)) return;
    GoToPly(FirstPly(b) + row + 1);
}

int TForm1::MoveListPage() const
{
    // The lines the list shows at once, less one kept in sight, as a list pages.
    const QListWidgetItem* first = ListBox1->count() > 0 ? ListBox1->item(0) : nullptr;
    const int line = first ? std::max(1, ListBox1->visualItemRect(first).height()) : 13;
    return std::max(1, ListBox1->viewport()->height() / line - 1);
}

void TForm1::SetUpMoveListNavigation()
{
    // A screen reader names the list and tells how to go through the game with it.
    ListBox1->setAccessibleName(tr("Move list"));
    ListBox1->setAccessibleDescription(
        tr("A click on a move, Home, End, the arrows or the page keys show that position."));
    connect(ListBox1, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { GoToMoveListLine(ListBox1->row(item)); });
    new TMoveListMouse(ListBox1, [this] { MarkCurrentLine(); });
    new TMoveListKeys(ListBox1, [this](int key) {
        if (!ChessBrd1) return;
        const TChessBrd& b = *ChessBrd1;
        switch (key) {
        case Qt::Key_Home:
            GoToPly(FirstPly(b));
            break;
        case Qt::Key_End:
            GoToPly(LastPly(b));
            break;
        case Qt::Key_Up:
            GoToPly(ShownPly(b) - 1);
            break;
        case Qt::Key_Down:
            GoToPly(ShownPly(b) + 1);
            break;
        case Qt::Key_PageUp:
            GoToPly(std::max(FirstPly(b), ShownPly(b) - MoveListPage()));
            break;
        case Qt::Key_PageDown:
            GoToPly(std::min(LastPly(b), ShownPly(b) + MoveListPage()));
            break;
        default:
            break;
        }
    });
}

} // namespace quorvane
