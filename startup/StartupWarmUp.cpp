#include "startup/StartupWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace quorvane {

// fontconfig loads its configuration once per process; when another thread asks for it while it
// loads, that thread loads its own and the second one is dropped, so the result is the same
// whichever comes first.
TStartupWarmUp::TStartupWarmUp()
    : FThread([] { FcInit(); })
{
}

TStartupWarmUp::~TStartupWarmUp() { FThread.join(); }

} // namespace quorvane
