// TStretchedPicture: a picture control that shows its picture stretched over its whole area
// (nothing when it has none, so the parent's colour shows through). Mouse events pass through it
// to the window below. Window thread only.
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
