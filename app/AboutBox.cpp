#include "app/AboutBox.h"

#include "app/SplashWindow.h"
#include "frame/FrameLook.h"
#include "frame/FramePicture.h"

#include <QDesktopServices>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QToolButton>

namespace quorvane {

// Both come from the build, which gives the same to the package.
const QString TFrmSobre::ContactAddress = QStringLiteral(QUORVANE_CONTACT);
const QUrl TFrmSobre::ProductPage(QStringLiteral(QUORVANE_HOMEPAGE));

namespace {

constexpr int BoxWidth = 257;
constexpr int BoxHeight = 225;
constexpr int ScrollInterval = 15; // ms
constexpr int BaseFontPixels = 11;

// A label that answers a click (press and release over it) with an action.
class TLinkLabel : public QLabel {
public:
    TLinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent)
        , onClick_(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onClick_;
};

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void Underline(QLabel* label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

QLabel* MakeLink(QWidget* parent, const QString& text, int x, int y, const QColor& colour,
    std::function<void()> onClick)
{
    auto* label = new TLinkLabel(text, parent, std::move(onClick));
    label->move(x, y);
    Underline(label);
    SetTextColour(label, colour);
    label->adjustSize();
    return label;
}

// What a link shows of the product page: the host, without the scheme and the final slash.
QString ShownAddress(const QUrl& page) { return page.host(); }

} // namespace

TFrmSobre::TFrmSobre(QWidget* parent)
    : TFramedDialog(parent)
    , OpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    RegisterAppResources();
    setWindowTitle(QStringLiteral("About Quorvane"));
    setFixedSize(BoxWidth, BoxHeight);
    QFont base = font();
    base.setPixelSize(BaseFontPixels);
    setFont(base);

    Image3 = new TFramePicture(this);
    Image3->setGeometry(0, 0, BoxWidth, BoxHeight);
    UseBackground(Image3);

    ScrollBox1 = new QWidget(this);
    ScrollBox1->setGeometry(16, 24, 225, ViewportHeight);
    ScrollBox1->setAutoFillBackground(true);
    QPalette white = ScrollBox1->palette();
    white.setColor(QPalette::Window, Qt::white);
    ScrollBox1->setPalette(white);

    ScrollBox2 = new QWidget(ScrollBox1);
    ScrollBox2->setGeometry(8, FirstCreditsTop, 201, 241);
    BuildCredits();

    auto* plate = new TCaptionPlate(this);
    plate->setGeometry(10, 164, 237, 40);

    Label7 = MakeLink(this, ContactAddress, 16, 168, Qt::black, [this] { MailLinkClick(); });
    Label14
        = MakeLink(this, ShownAddress(ProductPage), 16, 184, Qt::black, [this] { WebLinkClick(); });
    Label14->setWordWrap(true);
    Label14->resize(153, 17);

    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setGeometry(168, 173, 73, 25);
    SpeedButton3->setText(QStringLiteral("&OK"));
    MakeFlatButton(SpeedButton3);
    QFont bold = SpeedButton3->font();
    bold.setPixelSize(13);
    SpeedButton3->setFont(bold);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { close(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(ScrollInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // The box sees every key before its controls do, so that Esc works wherever the focus is.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TFrmSobre::BuildCredits()
{
    Image2 = new QLabel(ScrollBox2);
    Image2->setGeometry(40, 0, 150, 52);
    Image2->setPixmap(QPixmap(QStringLiteral(":/art/logo.png")));

    Image1 = new QLabel(ScrollBox2);
    Image1->setGeometry(8, 21, 32, 32);
    Image1->setPixmap(QPixmap(QStringLiteral(":/art/icon32.png")));

    Label3 = new QLabel(QStringLiteral("Quorvane "), ScrollBox2);
    QFont title = font();
    title.setBold(true);
    title.setPixelSize(19);
    Label3->setFont(title);
    SetTextColour(Label3, look::TitleNavy);
    Label3->move(16, 56);
    Label3->adjustSize();

    Label2 = MakeLabel(ScrollBox2, QStringLiteral("Product version 3.0"), 80, 80);
    Underline(Label2);
    Label2->adjustSize();

    Label4 = MakeLabel(ScrollBox2, QStringLiteral("Contatos:"), 0, 184);
    QFont bold = font();
    bold.setBold(true);
    Label4->setFont(bold);
    Label4->adjustSize();

    Label13 = MakeLink(ScrollBox2, ContactAddress, 0, 200, Qt::blue, [this] { MailLinkClick(); });
    Label15 = MakeLink(
        ScrollBox2, ShownAddress(ProductPage), 0, 216, Qt::blue, [this] { WebLinkClick(); });
}

void TFrmSobre::Timer1Timer()
{
    int top = ScrollBox2->y() - 1;
    if (top < -ScrollBox2->height()) top = ViewportHeight;
    ScrollBox2->move(ScrollBox2->x(), top);
}

bool TFrmSobre::FormKeyDown(int key)
{
    if (key != Qt::Key_Escape) return false;
    close();
    return true;
}

void TFrmSobre::MailLinkClick() { OpenUrl(QUrl(QStringLiteral("mailto:") + ContactAddress)); }

void TFrmSobre::WebLinkClick() { OpenUrl(ProductPage); }

void TFrmSobre::showEvent(QShowEvent* event)
{
    Timer1->start();
    TFramedDialog::showEvent(event);
}

void TFrmSobre::done(int result)
{
    Timer1->stop();
    ScrollBox2->move(ScrollBox2->x(), ReopenCreditsTop);
    QDialog::done(result);
}

void TFrmSobre::keyPressEvent(QKeyEvent* event)
{
    if (FormKeyDown(event->key())) return;
    QDialog::keyPressEvent(event);
}

bool TFrmSobre::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace quorvane
