// The game window's first show (the splash goes, the tune waits for the first frame), its frame
// buttons (help, minimise, close) and its shut-down sequence.
#include "app/MainWindow.h"
#include "app/Translations.h"

#include "app/HintSearch.h"
#include "frame/FramedDialog.h"
#include "opponents/UciEngineProcess.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace quorvane {

namespace {

// The longest the music waits for the window's first frame, in milliseconds.
constexpr int MusicHoldLimit = 500;

} // namespace

// ---- First show, frame buttons ----------------------------------------------------------------

void TForm1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (FShownOnce) return;
    FShownOnce = true;
    FormShow();
}

void TForm1::FormShow()
{
    if (DestroySplash) {
        DestroySplash();
        DestroySplash = nullptr;
    }
    MIDI(TuneFile(), QStringLiteral("Play"));
    // The first frame is painted when the window system first exposes the window. A window that
    // is not exposed soon (shown minimized, say) lets the music go all the same.
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    QTimer::singleShot(MusicHoldLimit, this, [this] { FMusic->Release(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The exposed window is painted while this event is handled; the music goes after it.
    if (event->type() == QEvent::Expose && watched == windowHandle()
        && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { FMusic->Release(); });
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::SpeedButton6Click() { showMinimized(); }

void TForm1::SpeedButton7Click()
{
    if (!MayEndGame()) return;
    if (ChessBrd1) ChessBrd1->StopThinking();
    close();
}

void TForm1::SpeedButton18Click()
{
    // The help in the window's language where one is shipped (chess_de.hlp), else the original.
    if (FHelp)
        FHelp->ShowHelp(TranslatedFile(FProgramFolder + QStringLiteral("chess.hlp"), QLocale()));
}

// ---- Shut-down --------------------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* e)
{
    if (FShutDown || FClosing) {
        e->accept();
        return;
    }
    // First the settings, while the board still exists. A failed write keeps the window open.
    if (auto error = WriteSettings()) {
        ShowError(*error);
        e->ignore();
        return;
    }
    FClosing = true;
    // The outside engine ends with the game (asked to quit, killed after a bound), and a hint
    // being looked for is given up.
    FHint.reset();
    if (ChessBrd1) ChessBrd1->StopThinking();
    FEngine.reset();
    // Then the board panel with the board (its search thread ends) and the move list.
    ChessBrd1 = nullptr;
    delete Panel1;
    Panel1 = nullptr;
    delete ListBox1;
    ListBox1 = nullptr;
    FShutDown = true;
    // Hidden, then the about box with the current background, modally.
    hide();
    OpenDialog(FrmSobre);
    e->accept();
    // Last, the program ends.
    if (EndProgram)
        EndProgram();
    else
        QCoreApplication::quit();
}

int TForm1::OpenDialog(TBackgroundDialog& dialog)
{
    if (!dialog.Exec) return QDialog::Rejected;
    if (dialog.SetBackground) dialog.SetBackground(FCurrentFrame);
    // The clocks wait while the dialog is up; a game it opens starts its clocks afresh.
    const std::string position = ChessBrd1 ? ChessBrd1->Position() : std::string();
    const int lastMove = ChessBrd1 ? ChessBrd1->LastMove() : 0;
    const bool held = FClocksHeld;
    HoldClocks(true);
    const int result = dialog.Exec();
    if (ChessBrd1 && (ChessBrd1->Position() != position || ChessBrd1->LastMove() != lastMove))
        ClockAfterSetUp();
    HoldClocks(held);
    return result;
}

void TForm1::ShowError(const QString& message)
{
    if (FShowError)
        FShowError(message);
    else
        ShowMessage(isVisible() ? this : nullptr, QMessageBox::Critical, QStringLiteral("Quorvane"),
            message);
}

} // namespace quorvane
