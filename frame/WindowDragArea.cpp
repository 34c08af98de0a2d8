/*
 * Filters the window's own mouse events. A left press in the area asks the window system to take
 * over the move; if it does not, FManual is set and each mouse move places the window by the kept
 * grab offset, until the release.
 */
#include "frame/WindowDragArea.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace quorvane {

TWindowDragArea::TWindowDragArea(QWidget* window, const QRect& area)
    : QObject(window)
    , FWindow(window)
    , FArea(area)
{
    window->installEventFilter(this);
}

bool TWindowDragArea::Contains(const QPoint& p) const
{
    // QRect::right() is left + width - 1, so sums are used: with left -8 and width 441, x = 433
    // still counts.
    return p.x() >= FArea.left() && p.x() <= FArea.left() + FArea.width() && p.y() >= FArea.top()
        && p.y() <= FArea.top() + FArea.height();
}

bool TWindowDragArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FWindow) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || !Contains(e->position().toPoint())) return false;
        QWindow* handle = FWindow->windowHandle();
        if (handle && handle->startSystemMove()) return true;
        FManual = true;
        FGrabOffset = e->globalPosition().toPoint() - FWindow->frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        if (!FManual) return false;
        auto* e = static_cast<QMouseEvent*>(event);
        // A release can go unseen here, so a move without the left button also ends the drag.
        if (!(e->buttons() & Qt::LeftButton)) {
            FManual = false;
            return false;
        }
        FWindow->move(e->globalPosition().toPoint() - FGrabOffset);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!FManual) return false;
        FManual = false;
        return true;
    default:
        return false;
    }
}

} // namespace quorvane
