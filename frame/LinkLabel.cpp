/*
 * A left release counts as a click only inside the label, since Qt also delivers the release after
 * the pointer has left.
 */
#include "frame/LinkLabel.h"

#include <QMouseEvent>

namespace quorvane {

TLinkLabel::TLinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && OnClick)
        OnClick();
    QLabel::mouseReleaseEvent(event);
}

} // namespace quorvane
