// TStretchedPicture: a picture control that paints its picture smoothly stretched over its whole
// area, also while disabled (nothing when it has none, so the parent's colour shows through). The
// main window's panels use it; the dialogs use TFramePicture, which scales as a label does. Mouse
// events pass through it to the window below. Window thread only.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace quorvane {

class TStretchedPicture : public QWidget {
public:
    explicit TStretchedPicture(QWidget* parent = nullptr);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap FPicture;
};

} // namespace quorvane
