#include "startup/SplashWindow.h"

#include "app/Pictures.h"
#include "frame/FramedDialog.h"
#include "startup/WindowRegion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

namespace quorvane {

namespace {

constexpr int StripWidth = 408;
constexpr int StripHeight = 29;
// How long the start-up waits for the window system to put the splash on the screen. A window
// manager maps a new window within milliseconds, and without one the display does it at once;
// only a manager that never shows the splash makes the start-up wait this long.
constexpr int SplashShowLimitMs = 1000;

QImage SplashPicture()
{
    RegisterAppResources();
    return ReadPicture(QStringLiteral(":/art/splash.png"), "png");
}

// Tells when its window has been given an update request: under Wayland, once the compositor
// has shown the window's last picture (its frame callback), and it asks for the next.
class TFrameWatch : public QObject {
public:
    explicit TFrameWatch(QWindow* window) { window->installEventFilter(this); }
    bool Shown = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest) Shown = true;
        return false;
    }
};

} // namespace

TFrmSplash::TFrmSplash()
    : TFrmSplash(SplashPicture())
{
}

TFrmSplash::TFrmSplash(const QImage& picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    ImageFundo = new QLabel(this);
    ImageFundo->move(0, 0);
    if (picture.isNull()) {
        ImageFundo->resize(StripWidth, StripHeight);
    } else {
        ImageFundo->setPixmap(QPixmap::fromImage(picture));
        ImageFundo->resize(picture.size());
    }
    setFixedSize(ImageFundo->size());
    CentreOnScreen(this);
    FormCreate(picture);
}

void TFrmSplash::FormCreate(const QImage& picture)
{
    if (picture.isNull()) return;
    const std::optional<QRegion> shape = RegionFromPicture(picture, picture.pixel(0, 0));
    // An empty shape would hide the window entirely; the plain strip is the better sight.
    if (!shape || shape->isEmpty()) return;
    setMask(*shape);
    FShaped = true;
}

std::unique_ptr<TFrmSplash> ShowSplash()
{
    auto splash = std::make_unique<TFrmSplash>();
    splash->show();
    // Under a window manager the window is on the screen only once the manager has mapped it: a
    // picture painted before that is lost, and the next paint would come only after the loading.
    // So the events are handled until the window system says the window is shown (its expose,
    // or on Wayland its first configure), which paints it; then the picture is sent on its way.
    // Without a manager that happens within a round trip.
    QWindow* window = splash->windowHandle();
    QTimer limit;
    limit.setSingleShot(true);
    // The timer also wakes the wait below when no event comes.
    limit.start(SplashShowLimitMs);
    while (window && !window->isExposed() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A Wayland compositor shows the picture only at its next frame, which may come after the
    // main window has taken the splash away: the start-up waits for that frame too. (On X11 the
    // picture is on the screen once the display has it.)
    if (window && window->isExposed()
        && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        TFrameWatch frame(window);
        window->requestUpdate();
        while (!frame.Shown && limit.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QGuiApplication::sync();
    return splash;
}

} // namespace quorvane
