// Game control: the players panel (Play, Cancel, Exit), the side panel's buttons, the options
// panel's OK, the player boxes and the clock.
#include "app/MainWindow.h"

#include "app/TimeText.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <string>
#include <vector>

namespace quorvane {

namespace {

// The players' boxes hold "Player" and "Computer" in this order; they are told apart by their
// place, which stays whatever language the lines are in.
constexpr int PlayerLine = 0;
constexpr int ComputerLine = 1;

// The match line for each level, translated when it is shown.
const std::array<const char*, 5> MatchLines { QT_TRANSLATE_NOOP(
                                                  "quorvane::TForm1", "Level: Novice"),
    QT_TRANSLATE_NOOP("quorvane::TForm1", "Level: Middle"),
    QT_TRANSLATE_NOOP("quorvane::TForm1", "Level: Normal"),
    QT_TRANSLATE_NOOP("quorvane::TForm1", "Level: Difficult"),
    QT_TRANSLATE_NOOP("quorvane::TForm1", "Level: Master") };

} // namespace

void TForm1::SpeedButton1Click()
{
    const bool byKeys = PlayPressedByKeys();
    MIDI(TuneFile(), QStringLiteral("Stop"));
    Panel3->hide();

    const int white = ComboBox1->currentIndex();
    const int black = ComboBox2->currentIndex();
    if (white >= 0 && black >= 0) {
        // The new players must not start the computer on the old game, which NewGame is about
        // to replace: its move would be played (with its sound and list line) and then undone.
        ChessBrd1->StopThinking();
        ChessBrd1->BeginLoading();
        ChessBrd1->SetComputerPlaysWhite(white == ComputerLine);
        ChessBrd1->SetComputerPlaysBlack(black == ComputerLine);
        ChessBrd1->EndLoading();
    }

    // Two people: the depth stays as it is and the computer is not started.
    const bool twoPeople = white == PlayerLine && black == PlayerLine;
    if (twoPeople) {
        Label2->setText(tr("Player1 x Player2"));
    } else {
        const int level = ComboBox4->currentIndex();
        if (level >= 0 && level < int(MatchLines.size()))
            Label2->setText(tr(MatchLines[size_t(level)]));
        ChessBrd1->SetSearchDepth(level + 1);
    }
    GameStartTime = TimeOfDayText(QTime::currentTime());
    SpeedButton2->setEnabled(true);
    Panel4->setEnabled(true);
    Panel3->hide();
    Panel1->setEnabled(true);
    ApplyOpponent();
    ChessBrd1->NewGame();
    EngineNewGame();
    FEndedResult.clear();
    FLoadedGame.reset();
    WithdrawDrawOffer();
    if (!twoPeople && ChessBrd1->ComputerPlaysWhite()) ChessBrd1->ResumeThinking();
    Label1->setText(tr("game in process"));
    Label3->clear();
    FocusAfterPanel(Panel3, nullptr);
    // The board takes the keys for the game, showing its cursor when Play came from them.
    ChessBrd1->TakeKeyboardFocus(byKeys);
    StartClocks();
}

void TForm1::SpeedButton2Click()
{
    Panel3->hide();
    if (ChessBrd1->ComputerPlaysWhite() && ChessBrd1->ComputerPlaysBlack()) Panel1->repaint();
    Panel1->setEnabled(true);
    Panel4->setEnabled(true);
    ChessBrd1->ResumeThinking();
    FocusAfterPanel(Panel3, FPlayersFromKeys ? SpeedButton13 : nullptr);
    UpdateClockRunning();
}

// Goes through closeEvent, which keeps the window open if the settings cannot be written.
void TForm1::SpeedButton3Click() { close(); }

void TForm1::SpeedButton13Click()
{
    if (!MayEndGame()) return;
    FPlayersFromKeys = SpeedButton13->hasFocus();
    ChessBrd1->StopThinking();
    MIDI(TuneFile(), QStringLiteral("Play"));
    Panel4->setEnabled(false);
    Panel3->show();
    Panel3->raise();
    Panel1->setEnabled(false);
    UpdateClockRunning();
}

void TForm1::SpeedButton14Click()
{
    if (!MayEndGame()) return;
    GameStartTime = TimeOfDayText(QTime::currentTime());
    Panel1->setEnabled(true);
    Panel3->hide();
    ChessBrd1->NewGame();
    EngineNewGame();
    FEndedResult.clear();
    FLoadedGame.reset();
    WithdrawDrawOffer();
    if (ChessBrd1->ComputerPlaysWhite()) ChessBrd1->ResumeThinking();
    Label1->setText(tr("Jogo Reiniciado"));
    ListBox1->clear();
    Label3->clear();
    StartClocks();
}

void TForm1::SpeedButton4Click()
{
    ChessBrd1->MoveBack();
    RefreshMoveList();
    Panel1->setEnabled(true);
    ClockAfterStep();
}

void TForm1::SpeedButton5Click()
{
    ChessBrd1->MoveForward();
    RefreshMoveList();
    ClockAfterStep();
}

void TForm1::SpeedButton9Click()
{
    QStringList lines;
    for (int i = 0; i < ListBox1->count(); ++i)
        lines << ListBox1->item(i)->text();
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    if (!FPrint) return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString title = QStringLiteral("Quorvane - ") + ShortDateText(now.date())
        + QLatin1Char(' ') + TimeOfDayText(now.time());
    // The window goes on while the job travels; a failure comes back as a message.
    const auto done = [this](const std::optional<QString>& error) {
        if (error) ShowError(*error);
    };
    if (FPrintScoreSheet)
        FPrint->PrintScoreSheet(ScoreSheet(), title, done);
    else
        FPrint->PrintLines(lines, title, done);
}

void TForm1::SpeedButton15Click()
{
    FOptionsFromKeys = SpeedButton15->hasFocus();
    MIDI(TuneFile(), QStringLiteral("Play"));
    Panel4->setEnabled(false);
    PanelOpc->show();
    PanelOpc->raise();
}

void TForm1::SpeedButton11Click()
{
    MIDI(TuneFile(), QStringLiteral("Stop"));
    PanelOpc->hide();
    Panel4->setEnabled(true);
    FocusAfterPanel(PanelOpc, FOptionsFromKeys ? SpeedButton15 : nullptr);
}

void TForm1::SpeedButton16Click() { OpenDialog(FrmSobre); }

void TForm1::SpeedButton10Click() { OpenDialog(FrmSalvar); }

void TForm1::SpeedButton12Click()
{
    if (!MayEndGame()) return;
    // A saved position opened is a game of its own: a pasted game's tags go. A whole saved game
    // opened brings its own.
    const std::shared_ptr<const PgnGame> before = FLoadedGame;
    if (OpenDialog(FrmAbrir) == QDialog::Accepted && FLoadedGame == before) FLoadedGame.reset();
}

void TForm1::SpeedButton17Click()
{
    if (!MayEndGame()) return;
    if (Panel1->isEnabled() && ChessBrd1->ComputerPlaysWhite()) ChessBrd1->StopThinking();
    close();
}

void TForm1::ComboBox1Change()
{
    ComboBox4->setEnabled(
        !(ComboBox1->currentIndex() == PlayerLine && ComboBox2->currentIndex() == PlayerLine));
}

void TForm1::ComboBox2Change() { ComboBox1Change(); }

void TForm1::Timer1Timer()
{
    // With a game clock the line shows the players' times instead.
    if (FClock) {
        Timer1->stop();
        return;
    }
    // The label repaints only when its text changes, and the next tick comes just after the next
    // second begins: one repaint a second, each right when the second changes.
    const QTime now = QTime::currentTime();
    Label4->setText(tr("Hs.: %1").arg(TimeOfDayText(now)));
    Timer1->start(MsToNextSecond(now));
}

} // namespace quorvane
