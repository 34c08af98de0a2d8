// The about box: the credits scrolling in a small window, the contact links and an OK button.
// Opened modally by the main window's about button and at the end of the program.
#pragma once

#include "frame/FramedDialog.h"
#include "ui_AboutBox.h"

#include <QPixmap>
#include <QString>
#include <QUrl>

#include <functional>

class QTimer;

namespace quorvane {

class TFrmSobre : public TFramedDialog, public Ui::TFrmSobre {
public:
    // The addresses shown in the box and opened by its links.
    static const QString ContactAddress;
    static const QUrl ProductPage;

    // Geometry of the credits: the viewport's height, where the credits start on the first
    // showing and where they start again after every closing.
    static constexpr int ViewportHeight = 137;
    static constexpr int FirstCreditsTop = 40;
    static constexpr int ReopenCreditsTop = 84;

    explicit TFrmSobre(QWidget* parent = nullptr);

    // The background picture (SetBackground) is stretched over the box; the opener sets it (the
    // main window's current background) before each showing.

    // One step of the scrolling (the timer calls it every 15 ms while the box is shown): the
    // credits move up one pixel and come in again from the viewport's lower edge once they have
    // passed out of its top.
    void Timer1Timer();

    // Answers a key pressed anywhere in the box: Esc closes it. Returns whether it was taken.
    bool FormKeyDown(int key);

    // Opens a link; failures are ignored. Tests put a recorder here.
    std::function<bool(const QUrl&)> OpenUrl;

    // The controls, by their form names (Image3, ScrollBox1, ScrollBox2, Label7, SpeedButton3 ...),
    // come from the form.
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing the box ends here: Esc, OK, the window system's close.
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MailLinkClick();
    void WebLinkClick();
};

} // namespace quorvane
