// TFramePicture: a picture stretched over its whole rectangle, behind a window's controls.
// It never takes the mouse: presses go to the window beneath (a drag area, say). A null picture
// hides it, so the window's own face shows.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace quorvane {

class TFramePicture : public QLabel {
public:
    explicit TFramePicture(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
};

} // namespace quorvane
