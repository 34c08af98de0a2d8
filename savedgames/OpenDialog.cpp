#include "savedgames/OpenDialog.h"

#include "board/ChessBoard.h"
#include "board/WindowDragArea.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QToolButton>

namespace quorvane {

namespace {
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
} // namespace

TFrmAbrir::TFrmAbrir(
    TChessBrd* mainBoard, QListWidget* mainMoveList, QWidget* parent, QString savedGamesPath)
    : TSavedGameDialog(parent, QSize(440, 312), QRect(0, 0, 441, 313))
    , FMainBoard(mainBoard)
    , FMainMoveList(mainMoveList)
    , FGames(std::move(savedGamesPath))
{
    setWindowTitle(QStringLiteral("Abrir"));
    ShowError = [this](const QString& message) {
        QMessageBox::critical(this, QApplication::applicationDisplayName(), message);
    };

    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 161, 249);
    ListBox1->setFont(
        PixelFont({ QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans") },
            11));
    QPalette palette = ListBox1->palette();
    palette.setColor(QPalette::Base, Silver);
    palette.setColor(QPalette::Text, Qt::black);
    ListBox1->setPalette(palette);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setUniformItemSizes(true);
    // A click previews, also on the line already chosen; the arrow keys choose and preview too.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });

    SetupPreviewBoard();

    // Nearly the whole dialog moves it; the list and the buttons take their own presses.
    ImageAreaMove = new TWindowDragArea(this, QRect(-8, 8, 441, 265));

    AddPlate(QRect(172, 266, 257, 31));
    SpeedButton3 = FlatButton(QRect(176, 269, 81, 25), QStringLiteral("&Delete"));
    SpeedButton2 = FlatButton(QRect(256, 269, 81, 25), QStringLiteral("&Cancel"));
    SpeedButton1
        = FlatButton(QRect(344, 269, 81, 25), QStringLiteral("&Open"), QStringLiteral("Open"));
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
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
    b->SetSquareColorDark(Grey);
    b->SetSquareColorLight(Silver);
    b->SetBorderColor(Qt::black);
    b->SetBoardLines(false);
    b->SetDisplayCoords({});
    b->SetCoordFont(
        PixelFont({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans") }, 9), Qt::white);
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
    TSavedGameDialog::showEvent(event);
}

void TFrmAbrir::FormShow()
{
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    FillList(ListBox1, FGames.OpenListTitles(), LineHeight);
}

std::optional<QString> TFrmAbrir::ChosenTitle() const
{
    const int row = ChosenRow(ListBox1);
    if (row < 0) return std::nullopt;
    return ListBox1->item(row)->text();
}

void TFrmAbrir::ListBox1Click()
{
    const std::optional<QString> title = ChosenTitle();
    if (!title) return;
    if (const auto position = FGames.PositionOf(*title)) ChessBrd1->SetPosition(*position);
    SpeedButton1->setEnabled(true);
    SpeedButton3->setEnabled(true);
}

void TFrmAbrir::SpeedButton1Click()
{
    const std::optional<QString> title = ChosenTitle();
    if (!title) return;
    if (const auto position = FGames.PositionOf(*title)) {
        // NewGame stops the computer and restarts the game; setting the position does not
        // start it again.
        FMainBoard->NewGame();
        FMainBoard->SetPosition(*position);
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
