// The game clocks: the time control of the next game and its dialog, the clock line with both
// players' times, which clock runs, the increment after each move, the times given back by a step
// through the game, and the end of a game on time.
#include "app/MainWindow.h"

#include "app/TimeControlDialog.h"

#include <QLabel>
#include <QTimer>

#include <memory>

namespace quorvane {

namespace {

const QString RunningMark = QStringLiteral("\u25B8");

} // namespace

int TForm1::ClockPly() const
{
    if (!ChessBrd1) return 0;
    return 2 * (ChessBrd1->CurrentMove() - 1) + (ChessBrd1->WhiteToMove() ? 0 : 1);
}

void TForm1::ShowTimeControl()
{
    TTimeControlDialog dialog(this);
    dialog.SetBackground(FCurrentFrame);
    dialog.SetChoice(FTimeControl);
    const bool held = FClocksHeld;
    HoldClocks(true);
    if (dialog.exec() == QDialog::Accepted) FTimeControl = dialog.Choice();
    HoldClocks(held);
}

std::optional<TClockReading> TForm1::ClockTimes() const
{
    if (!FClock) return std::nullopt;
    const std::int64_t increment = FClock->Control().IncrementMs;
    return TClockReading { FClock->Remaining(true), FClock->Remaining(false), increment, increment,
        FClock->Running() };
}

void TForm1::StartClocks()
{
    FClock.reset();
    if (FTimeControl && ChessBrd1) {
        FClock = std::make_unique<TGameClock>(*FTimeControl, FClockNow);
        FClockStartPly = ClockPly();
        FClock->Remember(FClockStartPly);
        // The clock line shows the game's clocks now, not the time of day.
        Timer1->stop();
    } else {
        ClockTimer->stop();
        if (!Timer1->isActive()) Timer1Timer();
        return;
    }
    UpdateClockRunning();
}

void TForm1::ClockAfterSetUp()
{
    if (!FClock || !ChessBrd1) return;
    // A game set up from outside starts its clocks afresh where it stands.
    const TTimeControl control = FClock->Control();
    FClock = std::make_unique<TGameClock>(control, FClockNow);
    FClockStartPly = ClockPly();
    FClock->Remember(FClockStartPly);
    UpdateClockRunning();
}

void TForm1::ClockAfterStep()
{
    if (!FClock) return;
    FClock->Restore(ClockPly());
    UpdateClockRunning();
}

void TForm1::ClockAfterMove()
{
    if (!FClock || !ChessBrd1) return;
    const bool moverWhite = !ChessBrd1->WhiteToMove();
    const bool moverComputer
        = moverWhite ? ChessBrd1->ComputerPlaysWhite() : ChessBrd1->ComputerPlaysBlack();
    const bool overstepped = !moverComputer
        && FClock->Running() == (moverWhite ? TClockSide::White : TClockSide::Black)
        && FClock->OutOfTime(moverWhite);
    FMoveOverstepped = overstepped;
    if (overstepped) {
        // The flag fell before the move reached the window (its tick was held up): no increment,
        // and the game ends on time once the board has finished the move.
        FClock->Run(TClockSide::None);
        FClock->Remember(ClockPly());
        QTimer::singleShot(0, this, [this, moverWhite] {
            if (FClock && ChessBrd1 && EndedResult().isEmpty() && !ChessBrd1->GameEnded())
                FlagFell(moverWhite);
        });
        return;
    }
    FClock->MoveMade(moverWhite);
    FClock->Remember(ClockPly());
    ShowClockLine();
}

void TForm1::ClockForNextSide()
{
    if (!FClock || !ChessBrd1 || FMoveOverstepped) return;
    // The other side's clock runs from now, once the move's sound has been heard: a person's at
    // once, the computer's while it thinks, which it is about to (its search starts once the move
    // has been made). The end of the game that the move may bring stops it again.
    const bool white = ChessBrd1->WhiteToMove();
    const bool live = Panel1 && Panel1->isEnabled() && !Panel3->isVisibleTo(this) && !FClocksHeld;
    FClock->Run(live ? (white ? TClockSide::White : TClockSide::Black) : TClockSide::None);
    ShowClockLine();
}

void TForm1::UpdateClockRunning()
{
    if (!FClock) {
        ClockTimer->stop();
        return;
    }
    TClockSide side = TClockSide::None;
    const bool live = ChessBrd1 && !FShutDown && !FClocksHeld && Panel1 && Panel1->isEnabled()
        && !Panel3->isVisibleTo(this) && !ChessBrd1->GameEnded() && EndedResult().isEmpty();
    if (live) {
        const bool white = ChessBrd1->WhiteToMove();
        const bool computer
            = white ? ChessBrd1->ComputerPlaysWhite() : ChessBrd1->ComputerPlaysBlack();
        bool runs;
        if (computer) {
            // While it thinks: a search thread that is not parked is on its move (or about to
            // start it); an outside engine is asked whenever it is its turn.
            const TChessThread* thread = ChessBrd1->SearchThread();
            runs = ChessBrd1->CustomEngine() || ChessBrd1->Thinking()
                || (thread && !thread->IsParked());
        } else {
            runs = ClockPly() > FClockStartPly;
        }
        if (runs) side = white ? TClockSide::White : TClockSide::Black;
    }
    FClock->Run(side);
    ShowClockLine();
}

void TForm1::ShowClockLine()
{
    if (!FClock) return;
    const TClockSide running = FClock->Running();
    const auto mark
        = [running](TClockSide side) { return running == side ? RunningMark : QString(); };
    const auto face = [this](bool white) {
        return QString::fromStdString(ClockFaceText(FClock->Remaining(white)));
    };
    // White's king and time, then Black's; the running clock is marked. The label repaints only
    // when its text changes.
    Label4->setText(
        tr("%1\u2654 %2  %3\u265A %4")
            .arg(mark(TClockSide::White), face(true), mark(TClockSide::Black), face(false)));
    if (const auto next = FClock->MsToNextChange())
        ClockTimer->start(int(*next) + 1);
    else
        ClockTimer->stop();
}

void TForm1::ClockTick()
{
    if (!FClock) return;
    const TClockSide running = FClock->Running();
    if (running != TClockSide::None && ChessBrd1) {
        const bool white = running == TClockSide::White;
        const bool computer
            = white ? ChessBrd1->ComputerPlaysWhite() : ChessBrd1->ComputerPlaysBlack();
        // The computer plays at its level whatever its clock says.
        if (!computer && FClock->OutOfTime(white)) {
            FlagFell(white);
            return;
        }
    }
    UpdateClockRunning();
}

void TForm1::FlagFell(bool white)
{
    if (!ChessBrd1) return;
    const bool otherCanMate = CanEverMate(ChessBrd1->Position(), !white);
    if (!otherCanMate) {
        EndGameBy(QStringLiteral("1/2-1/2"),
            white ? tr("White's time is up: draw") : tr("Black's time is up: draw"));
    } else if (white) {
        EndGameBy(QStringLiteral("0-1"), tr("Black wins on time"));
    } else {
        EndGameBy(QStringLiteral("1-0"), tr("White wins on time"));
    }
}

void TForm1::HoldClocks(bool hold)
{
    FClocksHeld = hold;
    UpdateClockRunning();
}

} // namespace quorvane
