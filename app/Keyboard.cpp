// The keyboard: desktop shortcuts for the side panel's buttons and the frame's, and for copying
// and pasting games. A shortcut acts as a click on its button would, and only when that button
// is enabled and no panel or dialog is up.
#include "app/MainWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

namespace quorvane {

bool TForm1::PanelUp() const { return Panel3->isVisibleTo(this) || PanelOpc->isVisibleTo(this); }

bool TForm1::KeyboardMayAct() const
{
    if (FShutDown || !isActiveWindow()) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    return !PanelUp();
}

void TForm1::ConnectKeyboard()
{
    const auto onKeys = [this](std::initializer_list<QKeySequence> keys, auto action) {
        for (const QKeySequence& k : keys) {
            auto* shortcut = new QShortcut(k, this);
            connect(shortcut, &QShortcut::activated, this, action);
        }
    };
    const auto clickOn = [this](QToolButton* button) {
        return [this, button] {
            if (KeyboardMayAct() && button->isEnabled()) button->click();
        };
    };
    // clang-format off
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_Z) }, clickOn(SpeedButton4));
    onKeys({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
             QKeySequence(Qt::CTRL | Qt::Key_Y) },  clickOn(SpeedButton5));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_N) },  clickOn(SpeedButton13));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_R) },  clickOn(SpeedButton14));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_S) },  clickOn(SpeedButton10));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_O) },  clickOn(SpeedButton12));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_P) },  clickOn(SpeedButton9));
    onKeys({ QKeySequence(Qt::Key_F1) },            clickOn(SpeedButton18));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_Q) },  clickOn(SpeedButton7));
    // clang-format on

    // Copying changes nothing, so it works with a panel up too; pasting replaces the game and
    // waits, like the buttons, until the panels are down.
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_C) }, [this] {
        if (isActiveWindow()) CopyGame();
    });
    onKeys({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) }, [this] {
        if (isActiveWindow()) CopyPosition();
    });
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_V) }, [this] {
        if (KeyboardMayAct() && Panel4->isEnabled()) PasteGame();
    });

    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = CreateMoveListMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(ListBox1->viewport()->mapToGlobal(at));
    });
}

} // namespace quorvane
