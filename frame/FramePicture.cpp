/*
 * Leaves the stretching of a pixmap to QLabel, and drops the previous pixmap when handed a null
 * one.
 */
#include "frame/FramePicture.h"

namespace quorvane {

TFramePicture::TFramePicture(QWidget* parent)
    : QLabel(parent)
{
    setScaledContents(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFramePicture::SetPicture(const QPixmap& picture)
{
    if (picture.isNull())
        clear();
    else
        setPixmap(picture);
    setVisible(!picture.isNull());
}

} // namespace quorvane
