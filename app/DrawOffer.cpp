/*
 * Builds the whole dialog in its constructor: the picture and plate, then the question, then two
 * flat buttons wired to the standard accept and reject slots. The answer reaches the opener as the
 * dialog's result code; nothing here touches the game. The layout is fixed, so translated texts
 * must fit it.
 */
#include "app/DrawOffer.h"

#include "frame/FrameLook.h"
#include "frame/FramePicture.h"

#include <QLabel>
#include <QToolButton>

namespace quorvane {

namespace {

constexpr int DialogWidth = 320;
constexpr int DialogHeight = 130;
constexpr int Margin = 12;

} // namespace

TDrawOfferDialog::TDrawOfferDialog(const QString& question, QWidget* parent)
    : TFramedDialog(parent)
{
    setObjectName(QStringLiteral("DrawOffer"));
    setWindowTitle(tr("Draw offered"));
    // Created before the question and buttons because later siblings stack on top; made after
    // them, picture and plate would cover them.
    FBackground = new TFramePicture(this);
    UseBackground(FBackground);
    FPlate = new TCaptionPlate(this);
    const QFont font = look::PixelFont({ QStringLiteral("DejaVu Sans") }, 11);

    Question = new QLabel(question, this);
    Question->setObjectName(QStringLiteral("Question"));
    Question->setFont(font);
    Question->setWordWrap(true);
    Question->setAlignment(Qt::AlignCenter);

    const auto button = [this, &font](const QString& text, const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setFont(font);
        MakeFlatButton(b);
        return b;
    };
    // Play on first: it has the keyboard focus when the question comes up.
    PlayOnButton = button(tr("&Play on"), "PlayOnButton");
    AcceptButton = button(tr("&Accept the draw"), "AcceptButton");
    connect(AcceptButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(PlayOnButton, &QToolButton::clicked, this, &QDialog::reject);
    // Return plays on as Escape does: a draw is taken only by choosing it.
    SetReturnButton(PlayOnButton);
    setTabOrder(PlayOnButton, AcceptButton);

    setFixedSize(DialogWidth, DialogHeight);
    FBackground->setGeometry(rect());
    FPlate->setGeometry(Margin, Margin, DialogWidth - 2 * Margin, DialogHeight - 2 * Margin);
    Question->setGeometry(2 * Margin, 2 * Margin, DialogWidth - 4 * Margin, 44);
    // 130 - 24 - 26 puts the buttons at 80, 12 below the question, which ends at 24 + 44 = 68.
    const int buttonsTop = DialogHeight - 2 * Margin - 26;
    AcceptButton->setGeometry(2 * Margin, buttonsTop, 140, 26);
    // Right-aligned: it starts at 320 - 24 - 100 = 196, clear of the accept button's end at 164.
    PlayOnButton->setGeometry(DialogWidth - 2 * Margin - 100, buttonsTop, 100, 26);
}

} // namespace quorvane
