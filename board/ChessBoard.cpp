// TChessBrd: construction, properties, and the hand-off to and from the search thread.
#include "board/ChessBoard.h"

#include "board/BoardAccessible.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

namespace quorvane {

TChessBrd::TChessBrd(QWidget* parent, bool designing)
    : QWidget(parent)
    , FDesigning(designing)
{
    FCoordFont = QFont(QStringLiteral("Arial"));
    FCoordFont.setPointSize(7);
    FLineStyle = QPen(QColor(0, 0, 0), 1, Qt::SolidLine);
    FPollTimer = new QTimer(this);
    FBusyTimer = new QTimer(this);
    FBusyTimer->setSingleShot(true);
    // A precise timer: a coarse one may fire up to 5 % early, before the third of a second is up.
    FBusyTimer->setTimerType(Qt::PreciseTimer);
    FBusyTimer->setInterval(BusyCursorDelay);
    QObject::connect(FBusyTimer, &QTimer::timeout, this, [this] { BusyTimerExpired(); });
    InstallBoardAccessibility();
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The canvas is made at the first paint, at the board's size then.
    resize(368, 368);

    if (!FDesigning) {
        FThread = std::make_unique<TChessThread>();
        FThread->SetBoardFields({ PositionFields(), &FComputerPlaysWhite, &FComputerPlaysBlack,
            &FSearchDepth, &FThinkingPriority });
        FThread->MoveHandler = [this](Square o, Square n) { return ExecuteMove(o, n); };
        FThread->CycleEndHandler = [this](bool keepParked) { ThinkingDone(keepParked); };
        // The thread wakes the window thread through an event counter that the event loop
        // watches: nothing is allocated or posted across the threads.
        FWakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        auto* notifier = new QSocketNotifier(FWakeFd, QSocketNotifier::Read, this);
        QObject::connect(notifier, &QSocketNotifier::activated, this, [this] {
            eventfd_t count = 0;
            eventfd_read(FWakeFd, &count);
            FThread->ServeSynchronized();
        });
        FThread->WakeWindowThread = [this] { eventfd_write(FWakeFd, 1); };
        FThread->Start();
    }
}

TChessBrd::~TChessBrd()
{
    // No calculation may run, nor a move arrive, once destruction has begun.
    if (FThread) FThread->Terminate();
    if (FWakeFd >= 0) ::close(FWakeFd);
    EndFloating();
    ClosePromotionChooser();
}

void TChessBrd::BeginLoading() { FLoading = true; }

void TChessBrd::EndLoading()
{
    FLoading = false;
    FFullPaintPending = true;
    update();
}

// ---- Properties -------------------------------------------------------------------------------

void TChessBrd::SetBoardLines(bool v)
{
    FBoardLines = v;
    Paint();
}

void TChessBrd::SetBorderBitmap(const QImage& v)
{
    FBorderBitmap = v;
    Paint();
}

void TChessBrd::SetBorderColor(const QColor& v)
{
    FBorderColor = v;
    Paint();
}

void TChessBrd::SetComputerPlaysBlack(bool v)
{
    StopThinking();
    FComputerPlaysBlack = v;
    StartThinking();
}

void TChessBrd::SetComputerPlaysWhite(bool v)
{
    StopThinking();
    FComputerPlaysWhite = v;
    StartThinking();
}

bool TChessBrd::Thinking() const { return FThread && FThread->IsThinking; }

void TChessBrd::SetCoordFont(const QFont& font, const QColor& color)
{
    FCoordFont = font;
    FCoordFontColor = color;
    Paint();
}

void TChessBrd::SetCustomPieceSet(const QImage& v)
{
    if (!v.isNull() && !IsValidPieceSet(v)) return;
    FCustomPieceSet = v;
    FPieceImagesStale = true;
    Paint();
}

void TChessBrd::SetDisplayCoords(CoordSet v)
{
    FDisplayCoords = v;
    Paint();
}

void TChessBrd::SetCustomEngine(bool v)
{
    FCustomEngine = v;
    // The timer only drives the custom engine: a board with the built-in engine never wakes.
    if (!FFirstPaintDone) return;
    if (v)
        FPollTimer->start();
    else
        FPollTimer->stop();
}

void TChessBrd::SetLineStyle(const QPen& v)
{
    FLineStyle = v;
    Paint();
}

void TChessBrd::SetResizeMinSize(int v) { FResizeMinSize = std::min(v, FResizeMaxSize); }

void TChessBrd::SetResizeMaxSize(int v) { FResizeMaxSize = std::max(v, FResizeMinSize); }

void TChessBrd::SetSearchDepth(int v)
{
    FSearchDepth = std::clamp(v, 1, TChessEngine::MaxSearchDepth);
}

void TChessBrd::SetSizeOfBorder(int v)
{
    FSizeOfBorder = v;
    resize(8 * FSizeOfSquare + 2 * v, height());
}

void TChessBrd::SetSizeOfSquare(int v)
{
    FSizeOfSquare = v;
    resize(8 * v + 2 * FSizeOfBorder, height());
}

void TChessBrd::SetSquareColorDark(const QColor& v)
{
    FSquareColorDark = v;
    Paint();
}

void TChessBrd::SetSquareColorLight(const QColor& v)
{
    FSquareColorLight = v;
    Paint();
}

void TChessBrd::SetSquareDark(const QImage& v)
{
    FSquareDark = v;
    Paint();
}

void TChessBrd::SetSquareLight(const QImage& v)
{
    FSquareLight = v;
    Paint();
}

void TChessBrd::SetWhiteOnTop(bool v)
{
    FWhiteOnTop = v;
    Paint();
}

void TChessBrd::SetThinkingPriority(TThreadPriority v)
{
    FThinkingPriority = v;
    if (FThread) FThread->SetPriority(v);
}

// ---- Thinking ---------------------------------------------------------------------------------

bool TChessBrd::ComputersTurn() const
{
    return (FComputerPlaysBlack && !WhiteToMove()) || (FComputerPlaysWhite && WhiteToMove());
}

void TChessBrd::StopThinking()
{
    // What stops the computer changes the game: a person's move waiting for its piece is
    // dropped.
    ClosePromotionChooser();
    // Also after a finished game: the thread may be searching a position set up since, and the
    // position must not change under it. From inside the thread's own delivery the wait
    // returns at once (the thread parks when the delivery returns).
    if (!FCustomEngine && FThread) {
        FThread->StopRequested = true;
        FThread->WaitUntilParked();
    }
    HideBusyCursor();
    FThinkingStopped = true;
    if (FCustomEngine && OnCustomEngineStopped) OnCustomEngineStopped();
}

void TChessBrd::ResumeThinking()
{
    FThinkingStopped = false;
    StartThinking();
}

void TChessBrd::StartThinking()
{
    if (FDesigning || FLoading || GameEnded() || FChooser) return;
    if (!FCustomEngine) {
        if (FThread) {
            FThread->StopRequested = false;
            FThread->Release();
            FBusyTimer->start();
        }
        return;
    }
    if (!ComputersTurn() || !OnCalculateMove || FThinkingStopped) return;
    Square oldSq = Square::None, newSq = Square::None;
    OnCalculateMove(this, oldSq, newSq);
    if (FThinkingStopped) return; // the handler led to a stop
    if (!ExecuteMove(oldSq, newSq) && OnCalculationFailed) OnCalculationFailed(this, oldSq, newSq);
}

// The end of every cycle of the search thread, run here while the thread waits. keepParked is
// set when the computer had no move to make or its move was refused: searching again would
// find the same, so the thread stays parked until the next StartThinking.
void TChessBrd::ThinkingDone(bool keepParked)
{
    FThread->IsThinking = false;
    FThread->Park();
    HideBusyCursor();
    if (!FThread->StopRequested && !keepParked) StartThinking();
}

// A search that has begun by now gets the busy cursor; a thread that was released but has not
// begun its search yet (or is not searching in this cycle) is looked at again shortly.
void TChessBrd::BusyTimerExpired()
{
    if (!FThread) return;
    if (FThread->IsThinking)
        ShowBusyCursor();
    else if (!FThread->IsParked())
        FBusyTimer->start(50);
}

// During a drag of the person's the drag keeps its cursors; the busy one follows when it ends.
void TChessBrd::ShowBusyCursor()
{
    if (FBusyCursorShown) return;
    FBusyCursorShown = true;
    FCursorSetBeforeBusy = FArmed ? FCursorSetBeforeDrag : testAttribute(Qt::WA_SetCursor);
    FCursorBeforeBusy = FArmed ? FCursorBeforeDrag : cursor().shape();
    if (!FArmed) setCursor(Qt::BusyCursor);
}

// Gives back the cursor the busy one replaced, unless a drag or the resize corner has set one
// of its own meanwhile.
void TChessBrd::HideBusyCursor()
{
    FBusyTimer->stop();
    FBusyTimer->setInterval(BusyCursorDelay);
    if (!FBusyCursorShown) return;
    FBusyCursorShown = false;
    if (cursor().shape() != Qt::BusyCursor) return;
    if (FCursorSetBeforeBusy)
        setCursor(FCursorBeforeBusy);
    else
        unsetCursor();
}

// After every event the board handles and on every tick of the poll timer: a custom engine
// whose turn it is gets asked for its move.
void TChessBrd::CustomEngineHook()
{
    if (FInCustomHook || FThinkingStopped || !FCustomEngine || !ComputersTurn() || FDesigning
        || FLoading || GameEnded())
        return;
    FInCustomHook = true;
    StartThinking();
    FInCustomHook = false;
}

bool TChessBrd::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::UngrabMouse && FArmed) AbortDrag();
    CustomEngineHook();
    return handled;
}

} // namespace quorvane
