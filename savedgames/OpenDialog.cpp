#include "savedgames/OpenDialog.h"

#include "board/ChessBoard.h"
#include "board/PositionProblem.h"
#include "frame/FrameLook.h"
#include "frame/WindowDragArea.h"
#include "savedgames/DialogLists.h"

#include <QListWidget>
#include <QPalette>
#include <QToolButton>

namespace quorvane {

TFrmAbrir::TFrmAbrir(
    TChessBrd* mainBoard, QListWidget* mainMoveList, QWidget* parent, QString savedGamesPath)
    : TFramedDialog(parent)
    , FMainBoard(mainBoard)
    , FMainMoveList(mainMoveList)
    , FGames(std::move(savedGamesPath))
{
    RegisterSavedGamesResources();
    setupUi(this);
    UseBackground(image);

    // A style sheet would draw the list's frame and scroll bar its own way: the font in pixels
    // is set here.
    ListBox1->setFont(look::PixelFont(look::DialogSansFamilies, 11));
    QPalette palette = ListBox1->palette();
    palette.setColor(QPalette::Base, look::Silver);
    palette.setColor(QPalette::Text, Qt::black);
    ListBox1->setPalette(palette);
    // A click previews, also on the line already chosen; the arrow keys choose and preview too.
    // A key selects the new line before it makes it the current one, a press of the mouse the
    // other way round: the preview waits for both.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    ChooseLinesWithArrows(ListBox1);
    ListBox1->setAccessibleName(tr("Saved games"));
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });

    SetupPreviewBoard();

    // Nearly the whole dialog moves it; the list and the buttons take their own presses.
    ImageAreaMove = new TWindowDragArea(this, QRect(-8, 8, 441, 265));

    MakeFlatButton(SpeedButton3);
    MakeFlatButton(SpeedButton2);
    MakeFlatButton(SpeedButton1, QStringLiteral(":/savedgames/Open.png"));
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    // Return opens the chosen game, as a double click does.
    SetReturnButton(SpeedButton1);
}

void TFrmAbrir::SetupPreviewBoard()
{
    // A board that only shows positions: without a search thread (nothing to think about, no
    // CPU spent), and transparent to the mouse, so a press on it moves the dialog instead of a
    // piece.
    ChessBrd1 = new TChessBrd(this, /*designing=*/true);
    TChessBrd* b = ChessBrd1;
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    b->setFocusPolicy(Qt::NoFocus);
    b->BeginLoading();
    b->setGeometry(176, 16, 248, 248);
    b->SetSizeOfSquare(25);
    b->SetSizeOfBorder(24);
    b->SetSquareColorDark(look::Grey);
    b->SetSquareColorLight(look::Silver);
    b->SetBorderColor(Qt::black);
    b->SetBoardLines(false);
    b->SetDisplayCoords({});
    b->SetCoordFont(look::PixelFont(look::CoordinateFamilies, 9), Qt::white);
    b->SetResizable(false);
    b->SetResizeMinSize(100);
    b->SetResizeMaxSize(1000);
    b->SetAnimateMoves(true);
    b->SetAnimationDelay(0);
    b->SetComputerPlaysWhite(false);
    b->SetComputerPlaysBlack(false);
    b->SetCustomEngine(false);
    b->SetSearchDepth(1);
    b->SetCastlingAllowed(CastleSet::All());
    b->SetEnPassant(Square::None);
    b->SetWhiteOnTop(false);
    b->SetWhiteToMove(true);
    b->SetThinkingPriority(TThreadPriority::tpNormal);
    b->NewGame();
    b->EndLoading();
    b->setGeometry(176, 16, 248, 248);
}

void TFrmAbrir::showEvent(QShowEvent* event)
{
    FormShow();
    // Every showing starts with the keys in the list, wherever they were when it closed.
    ListBox1->setFocus(Qt::OtherFocusReason);
    TFramedDialog::showEvent(event);
}

void TFrmAbrir::FormShow()
{
    FRefusedTitle.reset();
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    FillList(ListBox1, FGames.OpenListTitles(), LineHeight);
    FLineSlots = FGames.OpenListSlots();
}

int TFrmAbrir::ChosenSlot() const
{
    const int row = ChosenRow(ListBox1);
    return row >= 0 && row < int(FLineSlots.size()) ? FLineSlots[size_t(row)] : -1;
}

std::optional<QString> TFrmAbrir::ChosenTitle() const
{
    const int row = ChosenRow(ListBox1);
    if (row < 0) return std::nullopt;
    return ListBox1->item(row)->text();
}

std::optional<QString> TFrmAbrir::Refusal(const QString& title, const std::string& position)
{
    const FenPosition shown = PositionOfText(position);
    const std::optional<FenError> error = CheckGameFen(shown);
    if (!error) return std::nullopt;
    return tr("The saved game \"%1\" cannot be opened: %2.")
        .arg(title, PositionProblemText(*error, shown));
}

void TFrmAbrir::ListBox1Click()
{
    const std::optional<QString> title = ChosenTitle();
    if (!title) return;
    if (const auto position = FGames.PositionOf(*title)) {
        if (const auto refusal = Refusal(*title, *position)) {
            if (FRefusedTitle != title) ShowError(*refusal);
            FRefusedTitle = title;
        } else {
            FRefusedTitle.reset();
            ChessBrd1->SetPosition(*position);
        }
    }
    SpeedButton1->setEnabled(true);
    SpeedButton3->setEnabled(true);
}

void TFrmAbrir::SpeedButton1Click()
{
    const std::optional<QString> title = ChosenTitle();
    if (!title) return;
    if (const auto position = FGames.PositionOf(*title); position && FMainBoard) {
        if (const auto refusal = Refusal(*title, *position)) {
            ShowError(*refusal);
            return;
        }
        if (OpenWholeGame) {
            const std::optional<TSlotGame> game = FGames.GameOf(ChosenSlot());
            if (game && OpenWholeGame(*game)) {
                accept();
                return;
            }
        }
        // NewGame stops the computer and restarts the game; setting the position does not
        // start it again. A right whose king or rook is away could never be used, and would
        // only be copied out with the position.
        FMainBoard->NewGame();
        FMainBoard->SetPosition(*position);
        FMainBoard->SetCastlingAllowed(PositionOfText(*position).Castling);
        if (FMainMoveList) FMainMoveList->clear();
    }
    accept();
}

void TFrmAbrir::SpeedButton2Click() { reject(); }

void TFrmAbrir::SpeedButton3Click()
{
    const std::optional<QString> title = ChosenTitle();
    if (!title) return;
    const std::optional<ProfileError> error = FGames.Delete(*title);
    // What was deleted before a failure is gone: the list shows the file as it is.
    FormShow();
    if (error) ShowError(error->Message);
}

} // namespace quorvane
