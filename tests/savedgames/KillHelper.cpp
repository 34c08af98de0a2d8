// Saves into the saved-games file given on the command line, for a test that kills this process
// with SIGKILL in the middle of a save.
//   between FILE SLOT TITLE POSITION: saves, prints "between" once the new file is written but
//                                     before it replaces the old one, and waits there to be
//                                     killed.
//   loop FILE SLOT TITLE POSITION1 POSITION2: saves the two positions in turn, forever, printing
//                                     "saved" after each save.
#include "savedgames/SavedGames.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

using quorvane::TSavedGames;

int main(int argc, char** argv)
{
    if (argc < 6) return 2;
    TSavedGames games(QString::fromLocal8Bit(argv[2]));
    const int slot = std::atoi(argv[3]);
    const QString title = QString::fromLocal8Bit(argv[4]);
    if (std::strcmp(argv[1], "between") == 0) {
        games.BeforeReplace = [] {
            std::puts("between");
            std::fflush(stdout);
            for (;;)
                pause();
        };
        games.Save(slot, title, argv[5]);
        return 1;
    }
    if (std::strcmp(argv[1], "loop") == 0 && argc >= 7) {
        for (long n = 0;; ++n) {
            if (games.Save(slot, title, argv[5 + n % 2])) return 1;
            std::puts("saved");
            std::fflush(stdout);
        }
    }
    return 2;
}
