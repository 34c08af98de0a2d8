// Where the program finds the files it ships beside itself.
#pragma once

#include <QString>

namespace quorvane {

// The folder of the running program, ending with a path separator. Every file shipped beside
// the program (sounds, tune, square pictures, help) is found by appending its name.
QString Caminho();

} // namespace quorvane
