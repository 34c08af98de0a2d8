// The keyboard: desktop shortcuts for the side panel's buttons and the frame's, for taking back
// moves, and for copying and pasting games. A shortcut acts as a click on its button would, and
// only when that button is enabled and no panel or dialog is up. The players and options panels
// take Return (and Escape) as a dialog does, and Tab walks the side panel's buttons.
#include "app/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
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

void TForm1::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const bool confirm = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool escape = key == Qt::Key_Escape;
    // Held down, the key would start a game or close the panel over and over.
    if (FShutDown || e->isAutoRepeat() || !(confirm || escape)) {
        QWidget::keyPressEvent(e);
        return;
    }
    QToolButton* button = nullptr;
    if (Panel3->isVisibleTo(this)) {
        if (confirm) button = SpeedButton1;
    } else if (PanelOpc->isVisibleTo(this)) {
        button = SpeedButton11;
    } else if (confirm) {
        // A side panel button reached with Tab: Return presses it as Space does.
        auto* focused = qobject_cast<QToolButton*>(focusWidget());
        if (focused && Panel4->isAncestorOf(focused)) button = focused;
    }
    if (!button || !button->isEnabled()) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    FKeyPressesButton = true;
    button->click();
    FKeyPressesButton = false;
}

void TForm1::FocusAfterPanel(QWidget* panel, QToolButton* opener)
{
    QWidget* focused = focusWidget();
    const bool stranded = focused && panel->isAncestorOf(focused);
    if (opener && opener->isEnabled() && (stranded || !focused)) {
        opener->setFocus(Qt::OtherFocusReason);
    } else if (stranded) {
        focused->clearFocus();
    }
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
    onKeys({ QKeySequence(Qt::ALT | Qt::Key_Left) }, clickOn(SpeedButton4));
    onKeys({ QKeySequence(Qt::ALT | Qt::Key_Right) }, clickOn(SpeedButton5));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_N) },  clickOn(SpeedButton13));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_R) },  clickOn(SpeedButton14));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_S) },  clickOn(SpeedButton10));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_O) },  clickOn(SpeedButton12));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_P) },  clickOn(SpeedButton9));
    onKeys({ QKeySequence(Qt::Key_F1) },            clickOn(SpeedButton18));
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_Q) },  clickOn(SpeedButton7));
    // clang-format on

    // Take back and forward again, as the game menu's entry.
    const auto whileMovesMay = [this](void (TForm1::*step)()) {
        return [this, step] {
            if (KeyboardMayAct() && Panel4->isEnabled()) (this->*step)();
        };
    };
    onKeys({ QKeySequence(Qt::CTRL | Qt::Key_Z) }, whileMovesMay(&TForm1::TakeBack));
    onKeys({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) },
        whileMovesMay(&TForm1::TakeForward));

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
    // The PGN files, as the game menu's entries: with the window active and no dialog up.
    onKeys({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) }, [this] {
        if (isActiveWindow() && !QApplication::activeModalWidget()) OpenPgnFile();
    });
    onKeys({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) }, [this] {
        if (isActiveWindow() && !QApplication::activeModalWidget()) SavePgnFile();
    });

    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = CreateMoveListMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(ListBox1->viewport()->mapToGlobal(at));
    });
}

} // namespace quorvane
