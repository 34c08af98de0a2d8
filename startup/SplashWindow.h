// The splash window: a picture strip shown while the program loads, cut to the shape of its
// picture.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QLabel;

namespace quorvane {

class TFrmSplash : public QWidget {
public:
    // The strip of the program's resources (":/art/splash.png").
    TFrmSplash();
    // Any picture; a null one leaves an empty rectangular window of the strip's size.
    explicit TFrmSplash(const QImage& picture);

    // Whether the window was given the shape of its picture. It stays rectangular when there is
    // no picture, or when no pixel differs from the colour of pixel (0, 0): an empty shape would
    // make the window invisible.
    bool IsShaped() const { return FShaped; }

    QLabel* ImageFundo = nullptr;

private:
    void FormCreate(const QImage& picture);

    bool FShaped = false;
};

// Creates the splash, shows it and has it painted on the screen before returning, so that it is
// seen while the rest of the program loads: it handles the window system's events until the
// window is on the screen (under a window manager, once the manager has mapped it; at most a
// second), which paints it. The caller destroys it when the main window is first shown. Needs the
// application object.
std::unique_ptr<TFrmSplash> ShowSplash();

} // namespace quorvane
