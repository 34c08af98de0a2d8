// The yardstick of the start-up benchmark: a bare Qt frameless window of the game window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w.setWindowTitle(QStringLiteral("Bare window"));
    w.setFixedSize(633, 457);
    w.show();
    return app.exec();
}
