/*
 * Builds a fixed-size dialog of check boxes above an OK button. The constructor makes each box
 * through AddOption, which also records it in FOptions, and then has PlaceLines derive every
 * position and the dialog's height from the number recorded.
 */
#include "app/Preferences.h"

#include "frame/FrameLook.h"
#include "frame/FramePicture.h"

#include <QCheckBox>
#include <QToolButton>

namespace quorvane {

namespace {

constexpr int DialogWidth = 300;
constexpr int Margin = 12;
constexpr int LineHeight = 26;

} // namespace

TPreferencesDialog::TPreferencesDialog(QWidget* parent)
    : TFramedDialog(parent)
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(tr("Preferences"));
    FBackground = new TFramePicture(this);
    UseBackground(FBackground);
    FPlate = new TCaptionPlate(this);

    // One line per option, in the order the game menu's additions came.
    AskBeforeEnding = AddOption(tr("Ask before ending a game"), "AskBeforeEnding");
    MoveByClicking = AddOption(tr("Move by clicking"), "MoveByClicking");
    ChoosePromotion = AddOption(tr("Choose the promotion piece"), "ChoosePromotion");
    OpenWholeGame = AddOption(tr("Open the whole saved game"), "OpenWholeGame");
    StandardNotation = AddOption(tr("Standard notation in the move list"), "StandardNotation");
    PrintScoreSheet = AddOption(tr("Print a score sheet"), "PrintScoreSheet");

    OkButton = new QToolButton(this);
    OkButton->setText(tr("OK"));
    OkButton->setFont(look::PixelFont({ QStringLiteral("DejaVu Sans") }, 11));
    MakeFlatButton(OkButton);
    connect(OkButton, &QToolButton::clicked, this, &QDialog::accept);
    SetReturnButton(OkButton);
    // Comes last because it needs the OK button and the full list of boxes; a box added afterwards
    // would have no place until this ran again.
    PlaceLines();
}

QCheckBox* TPreferencesDialog::AddOption(const QString& text, const char* objectName)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QLatin1String(objectName));
    box->setFont(look::PixelFont({ QStringLiteral("DejaVu Sans") }, 11));
    // The order of these entries is the order of the lines on screen. The dialog owns the box as
    // its parent, and the list only points to it.
    FOptions.push_back(box);
    return box;
}

void TPreferencesDialog::PlaceLines()
{
    const int lines = static_cast<int>(FOptions.size());
    // The 36 is the room for the OK button's row. Six options give 24 + 156 + 36 = 216, and a
    // dialog 240 high.
    const int plateHeight = 2 * Margin + lines * LineHeight + 36;
    setFixedSize(DialogWidth, plateHeight + 2 * Margin);
    // rect() already has the new size here, so the picture must be placed after setFixedSize.
    FBackground->setGeometry(rect());
    FPlate->setGeometry(Margin, Margin, DialogWidth - 2 * Margin, plateHeight);
    for (int i = 0; i < lines; ++i)
        FOptions[i]->setGeometry(
            2 * Margin, 2 * Margin + i * LineHeight, DialogWidth - 4 * Margin, 22);
    OkButton->setGeometry(
        DialogWidth - 2 * Margin - 64, 2 * Margin + lines * LineHeight + 6, 64, 26);
}

} // namespace quorvane
