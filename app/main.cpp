// Quorvane: for now one window with the board. A person plays White by dragging the pieces;
// the computer answers as Black.
#include "board/ChessBoard.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvane"));
    auto* board = new quorvane::TChessBrd(&window);
    board->BeginLoading();
    board->SetSearchDepth(3);
    board->SetDisplayCoords(quorvane::CoordSet().With(quorvane::West).With(quorvane::South));
    board->SetComputerPlaysBlack(true);
    board->EndLoading();
    board->move(0, 0);
    window.setFixedSize(board->size());
    window.show();
    return app.exec();
}
