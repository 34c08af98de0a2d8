#include "savedgames/SaveDialog.h"

#include "board/ChessBoard.h"
#include "frame/FrameLook.h"
#include "savedgames/DialogLists.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace quorvane {

TFrmSalvar::TFrmSalvar(TChessBrd* mainBoard, QWidget* parent, QString savedGamesPath)
    : TFramedDialog(parent)
    , FMainBoard(mainBoard)
    , FGames(std::move(savedGamesPath))
{
    RegisterSavedGamesResources();
    setupUi(this);
    UseBackground(image);
    // An empty picture only: this dialog does not move with the mouse.
    ImageAreaMove->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A style sheet would draw the list's frame and scroll bar its own way: the font in pixels
    // is set here.
    ListBox1->setFont(look::PixelFont(look::SerifFamilies, 13));
    InputQuery = [this](const QString& caption, const QString& prompt, const QString& initial) {
        return AskText(this, caption, prompt, initial);
    };

    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });
    ChooseLinesWithArrows(ListBox1);
    ListBox1->setAccessibleName(tr("Saved games"));
    MakeFlatButton(SpeedButton2);
    MakeFlatButton(SpeedButton1, QStringLiteral(":/savedgames/Save.png"));
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // Return saves into the chosen slot, as a double click does.
    SetReturnButton(SpeedButton1);
}

void TFrmSalvar::showEvent(QShowEvent* event)
{
    FormShow();
    // Every showing starts with the keys in the list, wherever they were when it closed.
    ListBox1->setFocus(Qt::OtherFocusReason);
    TFramedDialog::showEvent(event);
}

void TFrmSalvar::FormShow() { FillList(ListBox1, FGames.SaveListLines(), LineHeight); }

void TFrmSalvar::SpeedButton1Click()
{
    const int slot = ChosenRow(ListBox1);
    if (slot < 0 || !FMainBoard) return;
    QString title = TSavedGames::ProposedTitle(slot, ListBox1->item(slot)->text());
    for (;;) {
        const std::optional<QString> entered
            = InputQuery(tr("Salvar"), tr("Informe um nome descritivo:"), title);
        if (!entered) return;
        title = *entered;
        const std::optional<QString> problem = TSavedGames::TitleProblem(title);
        if (!problem) break;
        ShowError(*problem);
    }
    // The position as it stands once the player has answered (the board may be gone by then).
    if (!FMainBoard) return;
    std::optional<TGameToSave> game;
    if (GameText) {
        const TChessBrd& b = *FMainBoard;
        const int first = b.RecordBeginsWithBlack() ? 1 : 0;
        const int shown = 2 * (b.CurrentMove() - 1) + (b.WhiteToMove() ? 0 : 1) - first;
        game = TGameToSave { GameText(), shown };
    }
    if (auto error = FGames.Save(slot, title, FMainBoard->Position(), game)) {
        ShowError(error->Message);
        return;
    }
    accept();
}

void TFrmSalvar::SpeedButton2Click() { reject(); }

} // namespace quorvane
