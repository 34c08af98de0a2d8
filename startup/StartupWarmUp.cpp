#include "startup/StartupWarmUp.h"

#include <QFontDatabase>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

namespace quorvane {

// fontconfig loads its configuration once per process; when another thread asks for it while it
// loads, that thread loads its own and the second one is dropped, so the result is the same
// whichever comes first.
TStartupWarmUp::TStartupWarmUp()
    : FThread([made = FApplication.get_future()]() mutable {
        FcInit();
        if (!made.get()) return;
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    })
{
}

void TStartupWarmUp::ApplicationMade()
{
    if (FApplicationTold) return;
    FApplicationTold = true;
    FApplication.set_value(true);
}

void TStartupWarmUp::Wait()
{
    if (!FApplicationTold) {
        FApplicationTold = true;
        FApplication.set_value(false);
    }
    if (FThread.joinable()) FThread.join();
}

TStartupWarmUp::~TStartupWarmUp() { Wait(); }

} // namespace quorvane
