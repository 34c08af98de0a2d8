#include "app/SplashWindow.h"

#include "app/Pictures.h"
#include "app/WindowRegion.h"
#include "frame/FramedDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterCompiledResources() { Q_INIT_RESOURCE(app_resources); }

namespace quorvane {

void RegisterAppResources() { RegisterCompiledResources(); }

namespace {

constexpr int StripWidth = 408;
constexpr int StripHeight = 29;

QImage SplashPicture()
{
    RegisterAppResources();
    return ReadPicture(QStringLiteral(":/art/splash.png"), "png");
}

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
    splash->repaint();
    // Let the window system map the window and take the painted picture now, not once the
    // program's loading is over.
    QGuiApplication::sync();
    splash->repaint();
    return splash;
}

} // namespace quorvane
