// The game menu: the "Game" button beside "Help" in the title bar, a right-click on the board
// and F10 open it. Its entries take back moves, turn the board and copy and paste games; an
// entry that cannot act now is greyed. Take back and its way forward again are here too.
#include "app/MainWindow.h"

#include "app/Preferences.h"
#include "frame/FramedMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace quorvane {

namespace {

// Positions in play order, as the record counts them: (1, White) = 0, (1, Black) = 1 ...
int PlyOf(int moveNumber, bool whiteToMove) { return 2 * (moveNumber - 1) + (whiteToMove ? 0 : 1); }

} // namespace

// Reads SpeedButton18's geometry and style once, so that button must already be made and placed,
// and ChessBrd1 must exist for the connection below.
void TForm1::SetUpGameMenu()
{
    // A twin of the Help button: its colours, font, cursor and hover, just to its left.
    GameButton = new QToolButton(this);
    GameButton->setObjectName(QStringLiteral("GameButton"));
    GameButton->setPalette(SpeedButton18->palette());
    GameButton->setFont(SpeedButton18->font());
    GameButton->setCursor(SpeedButton18->cursor());
    // A click on the button leaves the keyboard focus where it was.
    GameButton->setFocusPolicy(Qt::NoFocus);
    GameButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    GameButton->setAutoRaise(true);
    GameButton->setText(tr("Game"));
    GameButton->setToolTip(tr("Game"));
    const QRect help = SpeedButton18->geometry();
    // At least as wide as its neighbour, wider where the translated word needs it, and growing
    // leftwards: with help at 500 and a width of 52 the button spans 448 to 500.
    const int width = std::max(help.width(), GameButton->sizeHint().width());
    GameButton->setGeometry(help.left() - width, help.top(), width, help.height());
    connect(GameButton, &QToolButton::clicked, this, [this] { OpenGameMenuAtButton(); });

    ChessBrd1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ChessBrd1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The signal gives the point in the board's own coordinates, while the menu is placed in
        // screen coordinates.
        if (ChessBrd1) OpenGameMenu(ChessBrd1->mapToGlobal(at));
    });
    auto* hint = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(hint, &QShortcut::activated, this, [this] {
        if (KeyboardMayAct() && Panel4->isEnabled()) ShowHint();
    });
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // A dialog or a menu already open keeps F10 from putting a second menu over it.
    connect(f10, &QShortcut::activated, this, [this] {
        if (!FShutDown && isActiveWindow() && !QApplication::activeModalWidget()
            && !QApplication::activePopupWidget())
            OpenGameMenuAtButton();
    });
}

void TForm1::OpenGameMenuAtButton()
{
    // The point is the button's lower left corner, so the menu drops from under it.
    OpenGameMenu(GameButton->mapToGlobal(QPoint(0, GameButton->height())));
}

void TForm1::OpenGameMenu(const QPoint& globalAt)
{
    QMenu* menu = CreateGameMenu();
    // Each opening builds a new menu and closing deletes it, so the entries are enabled by the
    // state at that moment.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalAt);
}

QMenu* TForm1::CreateGameMenu()
{
    auto* menu = new TFramedMenu(this);
    menu->setObjectName(QStringLiteral("GameMenu"));
    menu->SetBackground(FCurrentFrame);
    // Copying and saving need just the board; what changes the position also needs no panel up and
    // Panel4 enabled.
    const bool board = ChessBrd1 && !FShutDown;
    const bool moves = board && !PanelUp() && Panel4->isEnabled();
    const auto add = [menu](const QString& text, QKeySequence key, bool enabled, auto action) {
        QAction* a = menu->addAction(text);
        a->setShortcut(key);
        a->setEnabled(enabled);
        // With the menu as context, the connection goes when the menu is deleted.
        QObject::connect(a, &QAction::triggered, menu, action);
        return a;
    };
    // TakeBackPly gives -1 when there is nothing to go back to, which greys the entry.
    add(tr("&Take back"), QKeySequence(Qt::CTRL | Qt::Key_Z), moves && TakeBackPly() >= 0,
        [this] { TakeBack(); });
    menu->addSeparator();
    add(tr("Offer a &draw"), QKeySequence(), CanOfferDraw(), [this] { OfferDraw(); });
    add(tr("C&laim a draw"), QKeySequence(), CanClaimDraw(), [this] { ClaimDraw(); });
    add(tr("&Resign"), QKeySequence(), CanResign(), [this] { Resign(); });
    menu->addSeparator();
    add(tr("&Flip the board"), QKeySequence(), board && !PanelUp(), [this] { FlipBoard(); });
    menu->addSeparator();
    add(tr("&Copy game"), QKeySequence(Qt::CTRL | Qt::Key_C), board, [this] { CopyGame(); });
    add(tr("Copy pos&ition"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), board,
        [this] { CopyPosition(); });
    add(tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), moves, [this] { PasteGame(); });
    menu->addSeparator();
    add(tr("&Open a PGN file\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), board,
        [this] { OpenPgnFile(); });
    add(tr("&Save as a PGN file\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), board,
        [this] { SavePgnFile(); });
    menu->addSeparator();
    add(tr("Ti&me control\u2026"), QKeySequence(), !FShutDown, [this] { ShowTimeControl(); });
    add(tr("Comp&uter opponent\u2026"), QKeySequence(), !FShutDown,
        [this] { ShowOpponentDialog(); });
    add(tr("&Hint"), QKeySequence(Qt::CTRL | Qt::Key_H), moves, [this] { ShowHint(); });
    menu->addSeparator();
    add(tr("Pr&eferences\u2026"), QKeySequence(), !FShutDown, [this] { ShowPreferences(); });
    return menu;
}

// ---- Preferences ----------------------------------------------------------------------------

void TForm1::ShowPreferences()
{
    TPreferencesDialog dialog(this);
    dialog.SetBackground(FCurrentFrame);
    dialog.AskBeforeEnding->setChecked(FAskBeforeEnding);
    dialog.MoveByClicking->setChecked(ChessBrd1 && ChessBrd1->ClickToMove());
    dialog.ChoosePromotion->setChecked(ChessBrd1 && ChessBrd1->ChoosePromotion());
    dialog.OpenWholeGame->setChecked(FOpensWholeGame);
    dialog.StandardNotation->setChecked(FStandardNotation);
    dialog.PrintScoreSheet->setChecked(FPrintScoreSheet);
    // The former state is put back after the dialog, so clocks that were already held stay held.
    const bool held = FClocksHeld;
    HoldClocks(true);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    HoldClocks(held);
    // Nothing is written before this point, so a cancelled dialog leaves every preference as it
    // was.
    if (!accepted) return;
    FAskBeforeEnding = dialog.AskBeforeEnding->isChecked();
    // The dialog ran its own event loop, so the board is tested afresh.
    if (ChessBrd1) ChessBrd1->SetClickToMove(dialog.MoveByClicking->isChecked());
    if (ChessBrd1) ChessBrd1->SetChoosePromotion(dialog.ChoosePromotion->isChecked());
    FOpensWholeGame = dialog.OpenWholeGame->isChecked();
    SetStandardNotation(dialog.StandardNotation->isChecked());
    FPrintScoreSheet = dialog.PrintScoreSheet->isChecked();
}

bool TForm1::GameInProgress() const
{
    if (!ChessBrd1 || FShutDown || Panel3->isVisibleTo(this) || ChessBrd1->GameEnded()
        || !EndedResult().isEmpty())
        return false;
    // A game counts as begun once its record goes past its first position. With Black to move
    // first that is ply 1, and Black's move takes the record to 2. The last position is compared,
    // not the one shown, so a game stepped back to its start is still in progress.
    const int first = ChessBrd1->RecordBeginsWithBlack() ? 1 : 0;
    return PlyOf(ChessBrd1->LastMove(), ChessBrd1->LastWhiteToMove()) > first;
}

bool TForm1::MayEndGame()
{
    // True means the caller may go on, also when there was nothing to ask.
    if (!FAskBeforeEnding || !GameInProgress()) return true;
    const QString question = tr("A game is in progress. End it?");
    // When FAskToEnd is set it answers in place of the message box.
    if (FAskToEnd) return FAskToEnd(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvane"), question,
        QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("End the game"));
    box.button(QMessageBox::No)->setText(tr("Go on playing"));
    // Enter pressed without thought keeps the game.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// ---- Take back ------------------------------------------------------------------------------

// Against the computer a step back goes on to the person's turn, and a step forward goes on past
// the computer's moves: the person is to move, or the game's last position is reached, where the
// computer, to move, answers. Between two people (or two computers) a step is one half-move.
bool TForm1::ComputerMovesAt(int ply) const
{
    // Equal flags mean two people or two computers, where no ply is skipped.
    if (ChessBrd1->ComputerPlaysWhite() == ChessBrd1->ComputerPlaysBlack()) return false;
    return ply % 2 == 0 ? ChessBrd1->ComputerPlaysWhite() : ChessBrd1->ComputerPlaysBlack();
}

// Gives the ply to go back to, or -1 if there is none. With the computer as Black and the game at
// ply 2, the search starts at 1, the computer's turn, and ends at 0. With the computer as White
// and just its first move played, it runs below the start and gives -1.
int TForm1::TakeBackPly() const
{
    if (!ChessBrd1) return -1;
    const int first = ChessBrd1->RecordBeginsWithBlack() ? 1 : 0;
    int ply = PlyOf(ChessBrd1->CurrentMove(), ChessBrd1->WhiteToMove()) - 1;
    while (ply >= first && ComputerMovesAt(ply))
        --ply;
    return ply >= first ? ply : -1;
}

// Gives the ply to go forward to, or -1 at the end of the record. With the computer as Black, at
// ply 0 of 4, ply 1 is skipped and 2 is given; if the record ends at 1, the step stops there
// though the computer is to move.
int TForm1::TakeForwardPly() const
{
    if (!ChessBrd1) return -1;
    const int now = PlyOf(ChessBrd1->CurrentMove(), ChessBrd1->WhiteToMove());
    const int last = PlyOf(ChessBrd1->LastMove(), ChessBrd1->LastWhiteToMove());
    if (now >= last) return -1;
    int ply = now + 1;
    while (ply < last && ComputerMovesAt(ply))
        ++ply;
    return ply;
}

void TForm1::TakeBack()
{
    // The ply is turned back into a move number and a side, the reverse of PlyOf: ply 3 is move 2
    // with Black to move.
    const int ply = TakeBackPly();
    if (ply < 0) return;
    // Going to a position stops the computer first.
    ChessBrd1->GotoPosition(ply / 2 + 1, ply % 2 == 0);
    RefreshMoveList();
    // SetUpGame disables Panel1 for a finished game; after a step back there are moves to play
    // again.
    Panel1->setEnabled(true);
    ClockAfterStep();
}

void TForm1::TakeForward()
{
    const int ply = TakeForwardPly();
    if (ply < 0) return;
    ChessBrd1->GotoPosition(ply / 2 + 1, ply % 2 == 0);
    RefreshMoveList();
    // The computer to move here means the step stopped at the record's last position, as
    // TakeForwardPly skips its earlier turns. In a mate or stalemate it has no move to look for.
    if (ComputerMovesAt(ply) && ChessBrd1->HasLegalMove()) ChessBrd1->ResumeThinking();
    ClockAfterStep();
}

void TForm1::FlipBoard()
{
    // Index 0 becomes 1 and any other becomes 0; the group's click handler is then called to act
    // on the new index.
    SetRadioGroup1Index(RadioGroup1Index() == 0 ? 1 : 0);
    RadioGroup1Click();
}

} // namespace quorvane
