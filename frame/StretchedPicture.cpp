/*
 * Keeps the picture at its own size and scales it to the current rect on each paint, so a resize
 * needs no new SetPicture call.
 */
#include "frame/StretchedPicture.h"

#include <QPainter>

namespace quorvane {

TStretchedPicture::TStretchedPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TStretchedPicture::SetPicture(const QPixmap& picture)
{
    FPicture = picture;
    update();
}

void TStretchedPicture::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), FPicture);
}

} // namespace quorvane
