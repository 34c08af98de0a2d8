/*
 * Provides the helpers the frameless windows share and the base of their modal dialogs. A derived
 * dialog builds its controls, then registers its background label through UseBackground and, if it
 * wants one, its Return button through SetReturnButton. Both are kept as plain pointers and used
 * by later calls, so they must outlive those calls. Return and Enter go to a registered button;
 * other keys, and all keys when none is registered, go on to QDialog.
 */
#include "frame/FramedDialog.h"

#include "frame/FrameLook.h"
#include "frame/FramePicture.h"

#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace quorvane {

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desktop = screen->availableGeometry();
    // With an available area of 1920 x 1050 starting at (0, 30), a 400 x 300 window lands at (760,
    // 405). The window's size must be settled before the call.
    window->move(desktop.left() + (desktop.width() - window->width()) / 2,
        desktop.top() + (desktop.height() - window->height()) / 2);
}

TCaptionPlate::TCaptionPlate(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TCaptionPlate::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(look::PlateEdge);
    p.setBrush(look::PlateFill);
    // An outline is centred on its path: the half-pixel inset keeps a one-pixel line sharp and
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // The caption and its translation as the default theme gives them.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
    box.exec();
}

std::optional<QString> AskText(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& initial)
{
    QInputDialog query(parent);
    query.setWindowTitle(caption);
    query.setLabelText(prompt);
    query.setTextValue(initial);
    query.setOkButtonText(QCoreApplication::translate("QPlatformTheme", "OK"));
    query.setCancelButtonText(QCoreApplication::translate("QPlatformTheme", "Cancel"));
    // Accepting an empty line returns an empty string, which callers can tell from a cancelled
    // query.
    if (query.exec() != QDialog::Accepted) return std::nullopt;
    return query.textValue();
}

void MakeFlatButton(QToolButton* button, const QString& glyph)
{
    button->setAutoRaise(true);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, look::DisabledCaption);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, look::DisabledCaption);
    button->setPalette(palette);
    if (glyph.isEmpty()) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        button->setIcon(QIcon(glyph));
        button->setIconSize(QSize(20, 20));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
}

TFramedDialog::TFramedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ShowError([this](const QString& message) {
        ShowMessage(this, QMessageBox::Critical, QApplication::applicationDisplayName(), message);
    })
{
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::ButtonFace);
    setPalette(palette);
}

void TFramedDialog::UseBackground(TFramePicture* picture)
{
    FBackground = picture;
    SetBackground(QPixmap());
}

void TFramedDialog::SetBackground(const QPixmap& picture)
{
    // A picture given before UseBackground is dropped, not kept for later.
    if (FBackground) FBackground->SetPicture(picture);
}

void TFramedDialog::SetReturnButton(QToolButton* button) { FReturnButton = button; }

void TFramedDialog::keyPressEvent(QKeyEvent* event)
{
    const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held key clicks the button once: its repeats take the ordinary QDialog path.
    if (!FReturnButton || !confirm || event->isAutoRepeat()) {
        QDialog::keyPressEvent(event);
        return;
    }
    QToolButton* button = FReturnButton;
    if (auto* focused = qobject_cast<QToolButton*>(focusWidget()); focused && isAncestorOf(focused))
        button = focused;
    // Accepted even when the button is disabled, so that Return then does nothing.
    event->accept();
    if (button->isEnabled()) button->click();
}

void TFramedDialog::showEvent(QShowEvent* event)
{
    // Centred first: move() marks the window as placed, and QDialog::showEvent then leaves out its
    // own placing.
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace quorvane
