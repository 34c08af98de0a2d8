// TWindowDragArea: lets a person move a frameless top-level window by pressing inside a
// rectangle of it and dragging. A press that reaches the window itself (not taken by a child
// control) inside the area, both right and bottom edges included, starts the move: through the
// window system when it can (QWindow::startSystemMove), otherwise by moving the window along
// with the mouse (a bare X server without a window manager).
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace quorvane {

class TWindowDragArea : public QObject {
public:
    // area: in the window's coordinates, as left, top, width, height.
    TWindowDragArea(QWidget* window, const QRect& area);

    // Whether a point in window coordinates lies in the area, its right and bottom edges
    // included.
    bool Contains(const QPoint& p) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
    QRect FArea;
    bool FManual = false;
    QPoint FGrabOffset;
};

} // namespace quorvane
