// The program's entry: the start-up sequence and the message loop.
#pragma once

namespace quorvane {

// Shows the splash, creates the main window, the about box and the two saved-games dialogs in
// this order, runs the message loop until the main window has closed, and returns the exit
// status. Without a display it prints one line and returns 1. The command line is read before
// anything else: --help and --version print their text and return 0, a wrong option or argument
// prints an error and the usage and returns 2.
int RunQuorvane(int argc, char** argv);

} // namespace quorvane
