// TLinkLabel: a label that answers a click (the left button pressed and released over it) by
// calling OnClick; it shows the pointing hand.
#pragma once

#include <QLabel>

#include <functional>

namespace quorvane {

class TLinkLabel : public QLabel {
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace quorvane
