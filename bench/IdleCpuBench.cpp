// CPU time a board costs while the computer has nothing to do: the computer plays Black, White
// is to move, and the window sits for ten seconds. Prints the process's user and system time,
// how often the window thread's event loop woke up, the ticks of the board's poll timer and the
// turn tests of the search thread. An idle board shows none of the last three.
//   idle_cpu_bench [seconds]
#include "board/ChessBoard.h"

#include <QAbstractEventDispatcher>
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

    // Let the start settle (the first paint, the thread's first cycle), then measure.
    QTimer::singleShot(500, &app, &QApplication::quit);
    app.exec();
    QApplication::sendPostedEvents();

    unsigned long long wakeUps = 0, pollTicks = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
        [&wakeUps] { ++wakeUps; });
    QObject::connect(board.PollTimer(), &QTimer::timeout, [&pollTicks] { ++pollTicks; });
    const auto cycles = board.SearchThread()->Cycles.load();

    rusage before {};
    getrusage(RUSAGE_SELF, &before);
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    rusage after {};
    getrusage(RUSAGE_SELF, &after);

    auto ms = [](const timeval& a, const timeval& b) {
        return (b.tv_sec - a.tv_sec) * 1000.0 + (b.tv_usec - a.tv_usec) / 1000.0;
    };
    // Two wake-ups belong to the measurement itself: the loop's start and the timer ending it.
    const unsigned long long ownWakeUps = 2;
    std::printf("idle board for %d s: user %.1f ms, system %.1f ms, event-loop wake-ups %llu, "
                "poll-timer ticks %llu, search-thread cycles %llu\n",
        seconds, ms(before.ru_utime, after.ru_utime), ms(before.ru_stime, after.ru_stime),
        wakeUps > ownWakeUps ? wakeUps - ownWakeUps : 0, pollTicks,
        static_cast<unsigned long long>(board.SearchThread()->Cycles.load() - cycles));
    return 0;
}
