/*
 * Builds the common base of the dialogs: the constructor registers the glyphs, fixes the size and
 * creates the image before other children. Plates and buttons are added afterwards; later siblings
 * lie above earlier ones, so a plate must be added before the buttons it backs. Each showing
 * centres the dialog again. The free functions set up pixel-sized fonts, fill a list and report
 * its chosen row.
 */
#include "savedgames/DialogFrame.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QToolButton>

// The glyphs are compiled into this library; a static library's resources are registered only
// when asked for (outside any namespace).
static void RegisterSavedGamesResources() { Q_INIT_RESOURCE(savedgames_resources); }

namespace quorvane {

namespace {

const QColor DisabledCaption(64, 64, 64);

class TPlate : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0, 0, 0, 90));
        p.setBrush(QColor(255, 255, 255, 175));
        // Moving each edge in by half a pixel puts the one-pixel outline on pixel centres, so it
        // stays sharp and inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

} // namespace

const QColor TSavedGameDialog::PlainColour(212, 208, 200);

TSavedGameDialog::TSavedGameDialog(QWidget* parent, const QSize& size, const QRect& imageRect)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Must run before FlatButton loads an icon, or the resource path would not be found.
    RegisterSavedGamesResources();
    setModal(true);
    setFixedSize(size);
    setAutoFillBackground(true);
    image = new QLabel(this);
    image->setGeometry(imageRect);
    image->setScaledContents(true);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Needs image to exist already; the null pixmap leaves just the plain colour.
    SetBackground(QPixmap());
}

void TSavedGameDialog::SetBackground(const QPixmap& picture)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PlainColour);
    setPalette(palette);
    if (picture.isNull())
        image->clear();
    else
        image->setPixmap(picture);
}

void TSavedGameDialog::showEvent(QShowEvent* event)
{
    // Left and top are added because a screen's area need not start at 0: top 40, height 1040 and
    // a dialog 300 high give 40 + 370 = 410.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.left() + (desktop.width() - width()) / 2,
            desktop.top() + (desktop.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

void TSavedGameDialog::AddPlate(const QRect& r)
{
    auto* plate = new TPlate(this);
    plate->setGeometry(r);
    plate->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QToolButton* TSavedGameDialog::FlatButton(
    const QRect& r, const QString& caption, const QString& glyph)
{
    auto* b = new QToolButton(this);
    b->setGeometry(r);
    b->setAutoRaise(true);
    b->setText(caption);
    QFont bold = font();
    bold.setBold(true);
    b->setFont(bold);
    // A disabled caption is grey, not black, yet dark enough to read on the light plate.
    QPalette palette = b->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledCaption);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, DisabledCaption);
    b->setPalette(palette);
    if (glyph.isEmpty()) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        b->setIcon(QIcon(QStringLiteral(":/savedgames/%1.png").arg(glyph)));
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return b;
}

QFont PixelFont(const QStringList& families, int pixels)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    return font;
}

void FillList(QListWidget* list, const QStringList& lines, int lineHeight)
{
    // Without the blocker, clearing and refilling could run handlers connected to the list's
    // selection signals.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, list);
        item->setSizeHint(QSize(0, lineHeight));
    }
    list->setCurrentRow(-1);
    list->clearSelection();
}

int ChosenRow(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    // An item can stay current after its selection is cleared, so being current is not enough.
    return item && item->isSelected() ? list->row(item) : -1;
}

} // namespace quorvane
