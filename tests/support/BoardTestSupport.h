// Helpers for the tests of the board widget: waiting under the event loop, mouse events.
#pragma once

#include "board/ChessBoard.h"
#include "support/TestBoards.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <functional>

namespace quorvane::test {

// Runs the event loop until the condition holds or the time is up; returns the condition.
inline bool WaitFor(const std::function<bool()>& condition, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the event loop for a while.
inline void Spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline void SendMouse(
    QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void Press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    SendMouse(w, QEvent::MouseButtonPress, at, b, b);
}
inline void MoveTo(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void Release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    SendMouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}

// The centre of a square on the board.
inline QPoint Centre(const TChessBrd& b, Square s)
{
    return b.SquareOrigin(s) + QPoint(b.SizeOfSquare() / 2, b.SizeOfSquare() / 2);
}

} // namespace quorvane::test
