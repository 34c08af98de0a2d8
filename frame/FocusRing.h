// TFocusRing: a ring round the flat button of a panel that has the keyboard focus, seen once the
// focus has been moved with the keyboard (Tab) and never from the mouse alone: a click leaves the
// panel as it was drawn. Light inside, dark outside, so that it shows on any background picture.
// It lets the mouse through. Window thread only.
#pragma once

#include <QWidget>

namespace quorvane {

class TFocusRing : public QWidget {
public:
    // Watches the tool buttons that are direct children of panel; the ring is the panel's child.
    explicit TFocusRing(QWidget* panel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow(QWidget* focused);
};

} // namespace quorvane
