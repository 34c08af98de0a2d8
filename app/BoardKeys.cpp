// The board from the keyboard, as the window sees it: the move being typed and a refused one in
// the status line. (The board comes first in the window's Tab order, before the side panel.)
#include "app/MainWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include <array>

namespace quorvane {

namespace {

// The board takes the focus by Tab and by a click, but not while the players or the options panel
// is up: the keys belong to the panel then, as to a dialog (Return there plays or closes the
// panel, and Tab walks the panel's controls).
class TPanelWatch : public QObject {
public:
    TPanelWatch(QWidget* players, QWidget* options, TChessBrd* board)
        : QObject(board)
        , FPanels { players, options }
        , FBoard(board)
    {
        for (QWidget* panel : FPanels)
            panel->installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // A panel going down hands its focus on first (after its Hide); only then may the board
        // take it.
        if (e->type() == QEvent::Show || e->type() == QEvent::HideToParent) Follow();
        return QObject::eventFilter(watched, e);
    }

private:
    void Follow()
    {
        bool up = false;
        for (QWidget* panel : FPanels)
            up = up || (panel && panel->isVisibleTo(panel->parentWidget()));
        if (up && FBoard->hasFocus()) FBoard->clearFocus();
        FBoard->setFocusPolicy(up ? Qt::NoFocus : Qt::StrongFocus);
    }
    std::array<QPointer<QWidget>, 2> FPanels;
    TChessBrd* FBoard;
};

} // namespace

void TForm1::SetUpBoardKeys()
{
    TChessBrd* b = ChessBrd1;
    new TPanelWatch(Panel3, PanelOpc, b);
    b->OnTypedMove = [this](const QString& typed) {
        if (typed.isEmpty()) {
            // Forgotten or about to be played: the line says again what it said before.
            if (FTypingOverStatus) Label1->setText(FStatusBeforeTyping);
            FTypingOverStatus = false;
            return;
        }
        if (!FTypingOverStatus) FStatusBeforeTyping = Label1->text();
        FTypingOverStatus = true;
        Label1->setText(tr("Move: %1").arg(typed));
    };
    b->OnTypedMoveRefused = [this](const QString& typed, const QString& why) {
        Label1->setText(tr("Not legal: %1").arg(typed));
        // A screen reader speaks the whole reason.
        Label1->setAccessibleName(tr("%1 is not legal: %2").arg(typed, why));
    };
}

bool TForm1::PlayPressedByKeys() const
{
    return FKeyPressesButton || SpeedButton1->hasFocus()
        || (QGuiApplication::keyboardModifiers() & Qt::AltModifier);
}

} // namespace quorvane
