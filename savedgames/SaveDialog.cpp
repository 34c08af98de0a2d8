#include "savedgames/SaveDialog.h"

#include "board/ChessBoard.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QToolButton>

namespace quorvane {

TFrmSalvar::TFrmSalvar(TChessBrd* mainBoard, QWidget* parent, QString savedGamesPath)
    : TSavedGameDialog(parent, QSize(217, 297), QRect(0, 0, 217, 297))
    , FMainBoard(mainBoard)
    , FGames(std::move(savedGamesPath))
{
    setWindowTitle(QStringLiteral("Salvar"));
    InputQuery = [this](const QString& caption, const QString& prompt,
                     const QString& initial) -> std::optional<QString> {
        bool ok = false;
        const QString text
            = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, initial, &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    ShowError = [this](const QString& message) {
        QMessageBox::critical(this, QApplication::applicationDisplayName(), message);
    };

    // An empty picture only: this dialog does not move with the mouse.
    ImageAreaMove = new QLabel(this);
    ImageAreaMove->setGeometry(2, 0, 215, 17);
    ImageAreaMove->setAttribute(Qt::WA_TransparentForMouseEvents);

    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 185, 233);
    ListBox1->setFont(
        PixelFont({ QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif") },
            13));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setUniformItemSizes(true);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });

    AddPlate(QRect(28, 251, 177, 31));
    SpeedButton2 = FlatButton(QRect(32, 254, 81, 25), QStringLiteral("&Cancel"));
    SpeedButton1
        = FlatButton(QRect(120, 254, 81, 25), QStringLiteral("Save"), QStringLiteral("Save"));
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TFrmSalvar::showEvent(QShowEvent* event)
{
    FormShow();
    TSavedGameDialog::showEvent(event);
}

void TFrmSalvar::FormShow() { FillList(ListBox1, FGames.SaveListLines(), LineHeight); }

void TFrmSalvar::SpeedButton1Click()
{
    const int slot = ChosenRow(ListBox1);
    if (slot < 0) return;
    QString title = TSavedGames::ProposedTitle(slot, ListBox1->item(slot)->text());
    for (;;) {
        const std::optional<QString> entered = InputQuery(
            QStringLiteral("Salvar"), QStringLiteral("Informe um nome descritivo:"), title);
        if (!entered) return;
        title = *entered;
        const std::optional<QString> problem = TSavedGames::TitleProblem(title);
        if (!problem) break;
        ShowError(*problem);
    }
    // The position as it stands once the player has answered.
    if (auto error = FGames.Save(slot, title, FMainBoard->Position())) {
        ShowError(error->Message);
        return;
    }
    accept();
}

void TFrmSalvar::SpeedButton2Click() { reject(); }

} // namespace quorvane
