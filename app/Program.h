// The program's entry: the start-up sequence and the message loop.
#pragma once

namespace quorvane {

// Shows the splash, creates the main window, the about box and the two saved-games dialogs in
// this order, runs the message loop until the main window has closed, and returns the exit
// status. Without a display it prints one line and returns 1.
int RunQuorvane(int argc, char** argv);

} // namespace quorvane
