#include "app/AboutBox.h"

#include "app/Pictures.h"
#include "frame/FrameLook.h"
#include "frame/LinkLabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QToolButton>

namespace quorvane {

// Both come from the build, which gives the same to the package.
const QString TFrmSobre::ContactAddress = QStringLiteral(QUORVANE_CONTACT);
const QUrl TFrmSobre::ProductPage(QStringLiteral(QUORVANE_HOMEPAGE));

namespace {

constexpr int ScrollInterval = 15; // ms

void SetTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// What a link shows of the product page: the host, without the scheme and the final slash.
QString ShownAddress(const QUrl& page) { return page.host(); }

} // namespace

TFrmSobre::TFrmSobre(QWidget* parent)
    : TFramedDialog(parent)
    , OpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    // The form's pictures come from the app library's resources.
    RegisterAppResources();
    setupUi(this);
    UseBackground(Image3);

    QPalette white = ScrollBox1->palette();
    white.setColor(QPalette::Window, Qt::white);
    ScrollBox1->setPalette(white);
    SetTextColor(Label3, look::TitleNavy);

    // The addresses come from the build; mail links and page links in the credits are blue, on
    // the plate black.
    for (TLinkLabel* mail : { Label13, Label7 }) {
        mail->setText(ContactAddress);
        mail->OnClick = [this] { MailLinkClick(); };
    }
    for (TLinkLabel* page : { Label15, Label14 }) {
        page->setText(ShownAddress(ProductPage));
        page->OnClick = [this] { WebLinkClick(); };
    }
    for (QLabel* link : { Label13, Label15 })
        SetTextColor(link, Qt::blue);
    for (QLabel* link : { Label7, Label14 })
        SetTextColor(link, Qt::black);
    // The labels take the size of their text; the product page on the plate keeps its box.
    for (QLabel* label :
        std::initializer_list<QLabel*> { Label3, Label2, Label4, Label13, Label15, Label7 })
        label->adjustSize();

    MakeFlatButton(SpeedButton3);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { close(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(ScrollInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // The box sees every key before its controls do, so that Esc works wherever the focus is.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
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
