// The window's answers to the board's events: sounds, the status line, the move list, and the
// closing of the board after mate or draw. A person's moves and the computer's pass through
// the same answers, in the order the board fires them.
#include "app/MainWindow.h"

#include "app/TimeText.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace quorvane {

void TForm1::PlaySound(const QString& fileName, bool synchronous)
{
    if (!FSound || !CheckBox3->isChecked()) return;
    const QString path = FProgramFolder + fileName;
    if (synchronous)
        FSound->PlaySync(path);
    else
        FSound->PlayAsync(path);
}

void TForm1::ChessBrd1LegalMove(TChessGame*, Square, Square)
{
    // The mover's clock stops at the move, before the move's sound.
    ClockAfterMove();
    PlaySound(QStringLiteral("PjdSom1.wav"), true);
    RefreshMoveList();
    // The list takes the focus and shows its last line; it cannot while its side panel is
    // disabled (the options or players panel is up), and then the options panel is closed as
    // its OK button does.
    if (ListBox1 && ListBox1->isEnabled() && ListBox1->isVisibleTo(this)) {
        // A game played from the keyboard on the board keeps the keys there, and a screen
        // reader's focus with them: the last line is only selected.
        const bool boardKeeps = ChessBrd1 && ChessBrd1->KeyboardCursorShown();
        if (!boardKeeps) ListBox1->setFocus(Qt::OtherFocusReason);
        if (ListBox1->count() > 0 && boardKeeps)
            ListBox1->item(ListBox1->count() - 1)->setSelected(true);
        else if (ListBox1->count() > 0)
            ListBox1->setCurrentRow(ListBox1->count() - 1);
        ListBox1->scrollToBottom();
    } else {
        SpeedButton11Click();
    }
    Label1->clear();
    FEndedResult.clear();
    ClockForNextSide();
    // A move withdraws a draw offered to the computer.
    WithdrawDrawOffer();
    // The result of the game, should this move end it, comes with the answers that follow.
    FResultWords.clear();
}

void TForm1::ChessBrd1Capture(TChessGame*, Square, Square, char)
{
    PlaySound(QStringLiteral("Captura.wav"), false);
    Label1->setText(tr("Capture!"));
}

void TForm1::ChessBrd1Promotion(TChessGame*, Square, Square, char&)
{
    PlaySound(QStringLiteral("Bell.wav"), false);
    Label1->setText(tr("Peão Promovido!"));
}

void TForm1::ChessBrd1Check(TChessGame*, Square, Square)
{
    PlaySound(QStringLiteral("Cheque.wav"), false);
    Label1->setText(tr("Check!"));
}

void TForm1::ChessBrd1IllegalMove(TChessGame*, Square) { Label1->setText(tr("Not move allowed!")); }

QString TForm1::ElapsedTimeText() const
{
    // A game played before any Play or Restart (on the part of the board the players panel
    // leaves free at start-up) is counted from the moment the window was created.
    qint64 elapsed;
    const QTime now = QTime::currentTime();
    if (auto start = ParseTimeOfDay(GameStartTime))
        elapsed = start->secsTo(now);
    else
        elapsed = (QDateTime::currentMSecsSinceEpoch() - FCreatedAt) / 1000;
    return tr("Timer: %1 hs").arg(DurationText(elapsed));
}

void TForm1::EndOfGameLines(const QString& what)
{
    if (!ListBox1) return;
    ListBox1->addItem(QString());
    ListBox1->addItem(what);
    ListBox1->addItem(Label3->text());
}

void TForm1::ChessBrd1Mate(TChessGame*, Square, Square)
{
    Label1->setText(tr("Checkmate!"));
    // The side that gave mate has moved: the mated side is to move.
    FResultWords = ChessBrd1 && ChessBrd1->WhiteToMove() ? tr("Black wins.") : tr("White wins.");
    Label3->setText(ElapsedTimeText());
    EndOfGameLines(tr("Checkmate!"));
    if (Panel1) Panel1->setEnabled(false);
    PlaySound(QStringLiteral("mate.wav"), false);
    UpdateClockRunning();
}

void TForm1::ChessBrd1Draw(TChessGame*)
{
    PlaySound(QStringLiteral("Empate.wav"), false);
    Label1->setText(tr("Hindered game!"));
    // A mate given on the same move decides the game.
    if (FResultWords.isEmpty()) FResultWords = tr("The game is drawn.");
    Label3->setText(ElapsedTimeText());
    if (Panel1) Panel1->setEnabled(false);
    EndOfGameLines(tr("Hindered game"));
    UpdateClockRunning();
}

namespace {

int CurrentPly(const TChessBrd& b) { return 2 * (b.CurrentMove() - 1) + (b.WhiteToMove() ? 0 : 1); }
// A game set up with Black to move has its last position at (1, Black) before its first move,
// while the record still counts (1, White) as its last reached one.
int LastPly(const TChessBrd& b)
{
    const int last = 2 * (b.LastMove() - 1) + (b.LastWhiteToMove() ? 0 : 1);
    return std::max(last, b.RecordBeginsWithBlack() ? 1 : 0);
}

} // namespace

void TForm1::EndGameBy(const QString& result, const QString& how, const QString& told)
{
    if (!ChessBrd1) return;
    ChessBrd1->StopThinking();
    FEndedResult = result;
    FEndedPosition = ChessBrd1->Position();
    FEndedAtPly = CurrentPly(*ChessBrd1);
    // Told first: the line's new text then is not told a second time.
    Announce(told.isEmpty() ? how : told);
    Label1->setText(how);
    Label3->setText(ElapsedTimeText());
    EndOfGameLines(how);
    if (Panel1) Panel1->setEnabled(false);
    const bool draw = result == QLatin1String("1/2-1/2");
    PlaySound(draw ? QStringLiteral("Empate.wav") : QStringLiteral("mate.wav"), false);
    UpdateClockRunning();
}

QString TForm1::EndedResult() const
{
    if (FEndedResult.isEmpty() || !ChessBrd1) return {};
    const int ply = CurrentPly(*ChessBrd1);
    if (ply != FEndedAtPly || ply != LastPly(*ChessBrd1) || ChessBrd1->Position() != FEndedPosition)
        return {};
    return FEndedResult;
}

} // namespace quorvane
