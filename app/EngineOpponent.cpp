// The computer opponent: an outside chess engine through the board's outside-engine hook, its
// dialog, and the hint. The engine is a child process that answers asynchronously: the board
// asks for the computer's move after every event and poll tick, and the answer is handed over
// once it has come; the window thread never waits for it.
#include "app/MainWindow.h"

#include "app/HintSearch.h"
#include "app/OpponentDialog.h"
#include "opponents/EngineDiscovery.h"
#include "opponents/UciEngineProcess.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace quorvane {

void TForm1::SetUpOpponent()
{
    ChessBrd1->OnCalculateMove
        = [this](TChessGame* s, Square& o, Square& n) { ChessBrd1CalculateMove(s, o, n); };
    ChessBrd1->OnCalculationFailed
        = [this](TChessGame* s, Square o, Square n) { ChessBrd1CalculationFailed(s, o, n); };
    // Every stop of the computer (Move back, New game, a paste, Take back) stops the engine.
    ChessBrd1->OnCustomEngineStopped = [this] {
        if (FEngine) FEngine->Stop();
    };
}

opponents::TSearchLimits TForm1::EngineGoCommand() const
{
    opponents::TSearchLimits limits;
    limits.MoveTimeMs = FEngineMoveTimeMs;
    // Under a clock the engine plays by the game's clocks as they stand, increments and all. (Its
    // own clock may stand at nothing, the computer never losing on time: it is then given a
    // moment to answer.)
    if (const std::optional<TClockReading> clock = ClockTimes()) {
        const auto ms = [](std::int64_t value) {
            constexpr std::int64_t least = 50;
            return int(std::clamp<std::int64_t>(value, least, std::numeric_limits<int>::max()));
        };
        limits.UseClock = true;
        limits.WhiteTimeMs = ms(clock->WhiteMs);
        limits.BlackTimeMs = ms(clock->BlackMs);
        limits.WhiteIncrementMs = int(std::max<std::int64_t>(clock->WhiteIncrementMs, 0));
        limits.BlackIncrementMs = int(std::max<std::int64_t>(clock->BlackIncrementMs, 0));
    }
    return limits;
}

QString TForm1::EnginePlayerName() const
{
    if (!ChessBrd1 || !ChessBrd1->CustomEngine() || FEngineProgram.isEmpty()) return {};
    if (!FEngine || FEngine->Name().isEmpty()) return QFileInfo(FEngineProgram).fileName();
    const opponents::TStrengthSetting strength = FEngine->Strength();
    switch (strength.Method) {
    case opponents::TStrengthMethod::LimitStrength:
        return QStringLiteral("%1 (Elo %2)").arg(FEngine->Name()).arg(strength.Value);
    case opponents::TStrengthMethod::SkillLevel:
        return QStringLiteral("%1 (Skill Level %2)").arg(FEngine->Name()).arg(strength.Value);
    case opponents::TStrengthMethod::TimePerMove:
        break;
    }
    return FEngine->Name();
}

void TForm1::SetEngine(const QString& program, int elo, int moveTimeMs)
{
    const bool same = program == FEngineProgram && elo == FEngineElo;
    FEngineProgram = program;
    FEngineElo = elo;
    FEngineMoveTimeMs = std::clamp(moveTimeMs, 100, 60000);
    FEngineGaveWay = false;
    if (!same && FEngine) {
        if (ChessBrd1) ChessBrd1->StopThinking();
        FEngine.reset(); // quits it, killed after a bound
        // Another engine takes over a game under way: it is asked at once.
        if (ChessBrd1 && ChessBrd1->CustomEngine() && !FEngineProgram.isEmpty() && !PanelUp()
            && Panel1->isEnabled())
            ChessBrd1->ResumeThinking();
    }
    ApplyOpponent();
}

void TForm1::ApplyOpponent()
{
    if (!ChessBrd1 || FShutDown) return;
    const bool outside = !FEngineProgram.isEmpty() && !FEngineGaveWay;
    if (outside == ChessBrd1->CustomEngine()) return;
    // The built-in computer is stopped while it still counts as the one that plays.
    if (!ChessBrd1->CustomEngine()) ChessBrd1->StopThinking();
    ChessBrd1->SetCustomEngine(outside);
    if (!outside) FEngine.reset();
    // A game under way goes on with the new opponent.
    if (!PanelUp() && Panel1->isEnabled()) ChessBrd1->ResumeThinking();
}

void TForm1::EngineNewGame()
{
    if (FEngine) FEngine->NewGame();
}

void TForm1::ChessBrd1CalculateMove(TChessGame*, Square& oldSq, Square& newSq)
{
    oldSq = newSq = Square::None;
    if (FShutDown || FEngineProgram.isEmpty()) return;
    if (!FEngine) {
        FEngine = std::make_unique<opponents::TUciEngine>(
            FEngineProgram, opponents::TEngineDiscovery::ArgumentsFor(FEngineProgram));
        FEngine->SetStrength(FEngineElo);
        if (OnEngineMade) OnEngineMade(*FEngine);
        // Its answer is handed over at once, not at the next poll tick.
        connect(
            FEngine.get(), &opponents::TUciEngine::MoveFound, this,
            [this] {
                if (ChessBrd1 && ChessBrd1->CustomEngine()) ChessBrd1->StartThinking();
            },
            Qt::QueuedConnection);
        connect(
            FEngine.get(), &opponents::TUciEngine::Failed, this,
            [this](const QString& reason) { EngineFailed(reason); }, Qt::QueuedConnection);
        FEngine->Start();
    }
    char promotion = 'q';
    if (!FEngine->CalculateMove(*ChessBrd1, EngineGoCommand(), oldSq, newSq, promotion)) return;
    // The engine's own promotion piece, for its move only.
    const char before = ChessBrd1->PromotionPiece();
    ChessBrd1->SetPromotionPiece(promotion);
    QTimer::singleShot(0, this, [this, before] {
        if (ChessBrd1) ChessBrd1->SetPromotionPiece(before);
    });
}

void TForm1::ChessBrd1CalculationFailed(TChessGame*, Square oldSq, Square newSq)
{
    // No squares: the engine is still thinking (or starting); the board asks again.
    if (oldSq == Square::None && newSq == Square::None) return;
    EngineFailed(tr("The chess engine's move %1-%2 was refused by the board.")
                     .arg(QString::fromStdString(SquareText(oldSq)),
                         QString::fromStdString(SquareText(newSq))));
}

void TForm1::EngineFailed(const QString& reason)
{
    if (!ChessBrd1 || FShutDown || !ChessBrd1->CustomEngine()) return;
    // The engine's process is gone (or goes now); the built-in computer takes over.
    ChessBrd1->StopThinking();
    ChessBrd1->SetCustomEngine(false);
    // Until the player chooses an opponent again (or the next start of the program).
    FEngineGaveWay = true;
    if (FEngine) FEngine.release()->deleteLater();
    ShowError(reason + QLatin1Char(' ')
        + tr("The built-in computer plays on in its place. Choose the opponent again under "
             "\"Computer opponent\" in the game menu."));
    if (ChessBrd1 && !PanelUp() && Panel1->isEnabled()) ChessBrd1->ResumeThinking();
}

void TForm1::ShowOpponentDialog()
{
    TOpponentDialog dialog(this);
    dialog.SetBackground(FCurrentFrame);
    dialog.SetChoice(FEngineProgram, FEngineElo, FEngineMoveTimeMs);
    if (dialog.exec() == QDialog::Accepted)
        SetEngine(dialog.Program(), dialog.Elo(), dialog.MoveTimeMs());
}

// ---- Hint -------------------------------------------------------------------------------------

bool TForm1::HintRunning() const { return FHint && FHint->Running(); }

void TForm1::ShowHint()
{
    if (!ChessBrd1 || FShutDown || PanelUp() || !Panel1->isEnabled() || ChessBrd1->GameEnded()
        || !EndedResult().isEmpty() || !ChessBrd1->HasLegalMove())
        return;
    const bool computerMoves = ChessBrd1->WhiteToMove() ? ChessBrd1->ComputerPlaysWhite()
                                                        : ChessBrd1->ComputerPlaysBlack();
    if (computerMoves) return;
    const int serial = ++FHintSerial;
    FHintPosition = HintPositionKey();
    FHint = std::make_unique<THintSearch>(
        *ChessBrd1, this, [this, serial](Square from, Square to) { HintFound(serial, from, to); });
}

std::string TForm1::HintPositionKey() const
{
    return ChessBrd1->Position() + (ChessBrd1->WhiteToMove() ? 'w' : 'b')
        + std::to_string(ChessBrd1->CurrentMove());
}

void TForm1::HintFound(int serial, Square from, Square to)
{
    // A hint asked for in a position left since is of no use.
    if (serial != FHintSerial || !ChessBrd1 || FShutDown || HintPositionKey() != FHintPosition)
        return;
    if (ChessBrd1->IsLegalMove(from, to)) ChessBrd1->SetSuggestedMove(from, to);
}

} // namespace quorvane
