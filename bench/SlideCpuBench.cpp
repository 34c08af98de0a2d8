// CPU time the board costs while the computer plays both sides at the highest level (depth 5),
// every move slid across the board as the game window does it (a frame per pixel, each at least
// the animation delay of 1 ms plus 1 ms). Prints the moves made, the wall time, and the CPU
// time of the whole process and of the window thread alone, each also as a share of one core:
// the window thread's share is what the slides cost, the rest is the search.
//   slide_cpu_bench [seconds]
#include "board/ChessBoard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double Ms(const timeval& a, const timeval& b)
{
    return (b.tv_sec - a.tv_sec) * 1000.0 + (b.tv_usec - a.tv_usec) / 1000.0;
}

double CpuMs(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    const timeval zero {};
    return Ms(zero, usage.ru_utime) + Ms(zero, usage.ru_stime);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;

    quorvane::TChessBrd board;
    board.SetAnimateMoves(true);
    board.SetAnimationDelay(1);
    board.SetSearchDepth(5);
    board.show();
    board.Paint();

    int moves = 0;
    board.OnLegalMove
        = [&moves](quorvane::TChessGame*, quorvane::Square, quorvane::Square) { ++moves; };
    // A finished game starts again, so the computer never stops for the length of the run.
    const auto again = [&board](quorvane::TChessGame*, auto...) {
        QTimer::singleShot(0, &board, [&board] {
            board.NewGame();
            board.StartThinking();
        });
    };
    board.OnMate = again;
    board.OnDraw = again;

    const double processBefore = CpuMs(RUSAGE_SELF);
    const double windowBefore = CpuMs(RUSAGE_THREAD);
    QElapsedTimer wall;
    wall.start();
    board.SetComputerPlaysWhite(true);
    board.SetComputerPlaysBlack(true);
    board.StartThinking();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    const double elapsed = double(wall.elapsed());
    const double process = CpuMs(RUSAGE_SELF) - processBefore;
    const double window = CpuMs(RUSAGE_THREAD) - windowBefore;
    board.StopThinking();

    std::printf("computer against itself at depth 5, slides on, %d moves in %.0f ms: process CPU "
                "%.0f ms (%.1f %% of a core), window thread %.0f ms (%.1f %% of a core)\n",
        moves, elapsed, process, 100 * process / elapsed, window, 100 * window / elapsed);
    return 0;
}
