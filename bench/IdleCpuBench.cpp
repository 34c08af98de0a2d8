// CPU time a board costs while the computer has nothing to do: the computer plays Black, White
// is to move, and the window sits for ten seconds. Prints the process's user and system time.
//   idle_cpu_bench [seconds]
#include "board/ChessBoard.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;

    quorvane::TChessBrd board;
    board.SetComputerPlaysBlack(true);
    board.show();
    board.Paint(); // the first paint lets the computer look at the position

    rusage before {};
    getrusage(RUSAGE_SELF, &before);
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    rusage after {};
    getrusage(RUSAGE_SELF, &after);

    auto ms = [](const timeval& a, const timeval& b) {
        return (b.tv_sec - a.tv_sec) * 1000.0 + (b.tv_usec - a.tv_usec) / 1000.0;
    };
    std::printf("idle board for %d s: user %.1f ms, system %.1f ms, search-thread cycles %llu\n",
        seconds, ms(before.ru_utime, after.ru_utime), ms(before.ru_stime, after.ru_stime),
        static_cast<unsigned long long>(board.SearchThread()->Cycles.load()));
    return 0;
}
