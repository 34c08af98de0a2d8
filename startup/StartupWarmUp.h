// Work of the window thread's first steps done beforehand, on a thread of its own, while the
// application object connects to the display (mostly waiting for the display's answers).
#pragma once

#include <future>
#include <thread>

namespace quorvane {

// Starts the thread; needs nothing, not even the application object. The thread has fontconfig
// read its configuration (some seventy files) and the caches of every installed font, which the
// first text measured in the main window would otherwise wait for. fontconfig keeps what it read
// for the whole process and for every thread: Qt's font database finds it loaded.
//
// Once the application object is made (ApplicationMade), the thread goes on with what the main
// window's making would wait for next: Qt's font database is filled from fontconfig's fonts (the
// database is shared by every thread and guards itself) and Qt's image format plugins are loaded
// (every picture read asks each of them first whether it reads the format).
class TStartupWarmUp {
public:
    TStartupWarmUp();
    // Call on the main thread once the application object is made, before the first window.
    void ApplicationMade();
    // Waits for the thread: before the application object goes, once it was told of it.
    void Wait();
    ~TStartupWarmUp();
    TStartupWarmUp(const TStartupWarmUp&) = delete;
    TStartupWarmUp& operator=(const TStartupWarmUp&) = delete;

private:
    std::promise<bool> FApplication;
    bool FApplicationTold = false;
    std::thread FThread;
};

} // namespace quorvane
