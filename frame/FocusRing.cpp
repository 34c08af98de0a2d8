#include "frame/FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QToolButton>

namespace quorvane {

namespace {

const QColor RingLight(255, 255, 255, 230);
const QColor RingDark(0, 0, 0, 150);

} // namespace

TFocusRing::TFocusRing(QWidget* panel)
    : QWidget(panel)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget*, QWidget* focused) { Follow(focused); });
}

void TFocusRing::Follow(QWidget* focused)
{
    // The window is marked when the focus moves by Tab: from then on the focus is shown, as the
    // style shows it on every other control.
    const bool keyboard = focused && qobject_cast<QToolButton*>(focused)
        && focused->parentWidget() == parentWidget()
        && focused->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (!keyboard) {
        hide();
        return;
    }
    setGeometry(focused->geometry());
    raise();
    show();
}

void TFocusRing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(RingDark, 1));
    p.drawRoundedRect(outer, 4, 4);
    p.setPen(QPen(RingLight, 1.5));
    p.drawRoundedRect(outer.adjusted(1.25, 1.25, -1.25, -1.25), 3, 3);
}

} // namespace quorvane
