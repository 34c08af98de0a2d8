// The game's command line, read before the application object or any window exists.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvane {

// What the command line asks of the program.
struct TCommandLine {
    // Set when the program is to end at once with this status instead of starting the game:
    // 0 after --help or --version, 2 after an unknown option or an unexpected argument.
    std::optional<int> ExitStatus;
    // What to print on standard output (help, version) and on standard error (the error line
    // followed by the usage line); either may be empty.
    QString Output;
    QString Error;
    // The game file (.pgn or .fen) to open once the window is up; empty when none is named.
    QString GameFile;
};

// Reads the arguments, the program's name first. Needs no application object, reads neither
// standard input nor the display. The toolkit's own options (-platform NAME, -style NAME,
// -reverse, ...) are accepted and left in place for the application object to take.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The arguments of main() as text, in the local encoding.
QStringList CommandLineArguments(int argc, const char* const* argv);

} // namespace quorvane
