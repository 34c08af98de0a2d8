// A pop-up menu in the look of the frameless windows: the window's background picture behind
// the entries, their captions bold and white as the title bar's buttons, the entry under the
// mouse on the light plate in black, an entry that cannot act greyed. Window thread only.
#pragma once

#include <QMenu>
#include <QPixmap>

namespace quorvane {

class TFramedMenu : public QMenu {
public:
    explicit TFramedMenu(QWidget* parent = nullptr);

    // The picture stretched behind the entries; a null picture leaves the plain title colour.
    void SetBackground(const QPixmap& picture);
    const QPixmap& Background() const { return FBackground; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap FBackground;
};

} // namespace quorvane
