// Work of the window thread's first steps done beforehand, on a thread of its own, while the
// application object connects to the display (mostly waiting for the display's answers).
#pragma once

#include <thread>

namespace quorvane {

// Starts the thread; needs nothing, not even the application object. The thread has fontconfig
// read its configuration (some seventy files) and the caches of every installed font, which the
// first text measured in the main window would otherwise wait for. fontconfig keeps what it read
// for the whole process and for every thread: Qt's font database finds it loaded.
class TStartupWarmUp {
public:
    TStartupWarmUp();
    // Waits for the thread.
    ~TStartupWarmUp();
    TStartupWarmUp(const TStartupWarmUp&) = delete;
    TStartupWarmUp& operator=(const TStartupWarmUp&) = delete;

private:
    std::thread FThread;
};

} // namespace quorvane
