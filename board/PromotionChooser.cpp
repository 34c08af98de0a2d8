#include "board/PromotionChooser.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace quorvane {

namespace {

constexpr int TileGap = 2;
constexpr qreal TileRadius = 5;

// One cell of the column: a square of the board with a piece on it.
class TPieceButton : public QAbstractButton {
public:
    TPieceButton(QWidget* parent, const TPromotionLook& look, const QPixmap& piece)
        : QAbstractButton(parent)
        , FLook(look)
        , FPiece(piece)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Each piece on a tile of its own, a board square with rounded corners, on the
        // chooser's dark ground: the column reads as four choices, not as squares of the board.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), FLook.Edge);
        const bool lit = hasFocus() || underMouse() || isDown();
        const QRectF tile = QRectF(rect()).adjusted(TileGap, TileGap, -TileGap, -TileGap);
        QPainterPath shape;
        shape.addRoundedRect(tile, TileRadius, TileRadius);
        const QImage& picture = lit ? FLook.DarkSquare : FLook.LightSquare;
        if (!picture.isNull())
            p.fillPath(shape, QBrush(QPixmap::fromImage(picture)));
        else
            p.fillPath(shape, lit ? FLook.DarkColor : FLook.LightColor);
        if (lit) {
            // A ring marks the piece that Return or a click would choose.
            p.setPen(QPen(Qt::white, 2));
            p.drawRoundedRect(tile.adjusted(1, 1, -1, -1), TileRadius - 1, TileRadius - 1);
        }
        const QSizeF size = FPiece.deviceIndependentSize();
        p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), FPiece);
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave) update();
        return QAbstractButton::event(e);
    }

private:
    const TPromotionLook& FLook;
    QPixmap FPiece;
};

// For a screen reader the chooser is a dialog holding four buttons.
QAccessibleInterface* ChooserAccessibleFactory(const QString&, QObject* object)
{
    if (auto* chooser = dynamic_cast<TPromotionChooser*>(object))
        return new QAccessibleWidget(chooser, QAccessible::Dialog);
    return nullptr;
}

void InstallChooserAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ChooserAccessibleFactory);
        return true;
    }();
    (void)installed;
}

int IndexOf(char letter)
{
    for (size_t i = 0; i < TPromotionChooser::Letters.size(); ++i)
        if (TPromotionChooser::Letters[i] == (letter | 0x20)) return static_cast<int>(i);
    return -1;
}

} // namespace

TPromotionChooser::TPromotionChooser(QWidget* parent, const TPromotionLook& look)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , FLook(look)
{
    InstallChooserAccessibility();
    setObjectName(QStringLiteral("PromotionChooser"));
    // A click outside only closes the chooser (choosing the queen); it does not go on to what
    // lies under it.
    setAttribute(Qt::WA_NoMouseReplay);
    setWindowTitle(tr("Promote the pawn"));
    setAccessibleName(tr("Promote the pawn"));
    const QString names[] = { tr("Queen"), tr("Rook"), tr("Bishop"), tr("Knight") };
    const QString keys[] = { tr("Q"), tr("R"), tr("B"), tr("N") };
    for (size_t i = 0; i < FButtons.size(); ++i) {
        auto* button = new TPieceButton(this, FLook, FLook.Pieces[i]);
        button->setObjectName(names[i]);
        button->setText(names[i]);
        button->setAccessibleName(names[i]);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(names[i], keys[i]));
        button->setGeometry(
            EdgeWidth, EdgeWidth + static_cast<int>(i) * FLook.Cell, FLook.Cell, FLook.Cell);
        button->installEventFilter(this);
        const char letter = Letters[i];
        connect(button, &QAbstractButton::clicked, this, [this, letter] { Choose(letter); });
        FButtons[i] = button;
    }
    for (size_t i = 0; i + 1 < FButtons.size(); ++i)
        setTabOrder(FButtons[i], FButtons[i + 1]);
    setFixedSize(FLook.Cell + 2 * EdgeWidth, 4 * FLook.Cell + 2 * EdgeWidth);
}

void TPromotionChooser::Open(QPoint topLeft, bool downwards)
{
    const QPoint corner = downwards ? topLeft : topLeft - QPoint(0, 3 * FLook.Cell);
    if (!downwards) {
        // Upwards the queen still stands on the pawn's square: the cells go in reverse.
        for (size_t i = 0; i < FButtons.size(); ++i)
            FButtons[i]->move(EdgeWidth, EdgeWidth + (3 - static_cast<int>(i)) * FLook.Cell);
    }
    move(corner - QPoint(EdgeWidth, EdgeWidth));
    // Shown, a pop-up takes the pointer and the keyboard until it closes.
    show();
    FButtons[0]->setFocus(Qt::PopupFocusReason);
}

QAbstractButton* TPromotionChooser::Button(char letter) const
{
    const int i = IndexOf(letter);
    return i >= 0 ? FButtons[size_t(i)] : nullptr;
}

void TPromotionChooser::Choose(char letter)
{
    if (FDone) return;
    FDone = true;
    hide();
    if (OnChosen) OnChosen(letter);
}

void TPromotionChooser::Dismiss()
{
    FDone = true;
    hide();
}

// The keys of the chooser, wherever its focus is: a piece's letter, Escape, Return, the arrows.
bool TPromotionChooser::TakeKey(QKeyEvent* e)
{
    const QString text = e->text();
    // A letter in either case, with Shift or Caps Lock too.
    const Qt::KeyboardModifiers others = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (text.size() == 1 && others == Qt::NoModifier) {
        const QString letters = tr("Q") + tr("R") + tr("B") + tr("N");
        const int i = letters.indexOf(text, 0, Qt::CaseInsensitive);
        if (i >= 0 && i < 4) {
            Choose(Letters[size_t(i)]);
            return true;
        }
    }
    int focused = 0;
    for (size_t i = 0; i < FButtons.size(); ++i)
        if (FButtons[i]->hasFocus()) focused = static_cast<int>(i);
    // Up and Down follow the cells as they stand on the screen.
    const bool downwards = FButtons[0]->y() < FButtons[1]->y();
    switch (e->key()) {
    case Qt::Key_Escape:
        Choose('q');
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        Choose(Letters[size_t(focused)]);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int step = (e->key() == Qt::Key_Down) == downwards ? 1 : -1;
        FButtons[size_t((focused + step + 4) % 4)]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Right:
        FButtons[size_t((focused + 1) % 4)]->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
        FButtons[size_t((focused + 3) % 4)]->setFocus(Qt::BacktabFocusReason);
        return true;
    default:
        return false;
    }
}

bool TPromotionChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && TakeKey(static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        static_cast<QWidget*>(watched)->update();
    return QWidget::eventFilter(watched, event);
}

void TPromotionChooser::keyPressEvent(QKeyEvent* e)
{
    if (!TakeKey(e)) e->accept(); // no key goes on to the window under the pop-up
}

// Closed by anything else than a choice (a click outside, the window system): the queen.
void TPromotionChooser::closeEvent(QCloseEvent* e)
{
    e->accept();
    Choose('q');
}

void TPromotionChooser::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FLook.Edge);
}

} // namespace quorvane
