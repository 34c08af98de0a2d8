// A program whose start the start-up watch must time right: it first shows a small window of
// another size (as the game shows its splash), DECOY_MS later its 633x457 window, plain grey, and
// PAINT_MS after that it paints the window dark red. With NEVER it shows only the small window.
//   late_paint_window DECOY_MS PAINT_MS [NEVER]
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

class TLateWindow : public QWidget {
public:
    TLateWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setFixedSize(633, 457);
    }
    bool Painted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Painted ? QColor(128, 0, 0) : QColor(128, 128, 128));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int decoyMs = argc > 1 ? std::atoi(argv[1]) : 0;
    const int paintMs = argc > 2 ? std::atoi(argv[2]) : 0;
    const bool never = argc > 3 && std::strcmp(argv[3], "NEVER") == 0;

    QWidget decoy(nullptr, Qt::Window | Qt::FramelessWindowHint);
    decoy.setFixedSize(100, 30);
    decoy.show();
    TLateWindow window;
    if (!never) {
        QTimer::singleShot(decoyMs, [&window, paintMs] {
            window.show();
            QTimer::singleShot(paintMs, [&window] {
                window.Painted = true;
                window.update();
            });
        });
    }
    return app.exec();
}
