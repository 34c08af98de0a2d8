#include "app/Preferences.h"

#include "frame/FrameLook.h"
#include "frame/FramePicture.h"

#include <QCheckBox>
#include <QToolButton>

namespace quorvane {

TPreferencesDialog::TPreferencesDialog(QWidget* parent)
    : TFramedDialog(parent)
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(tr("Preferences"));
    setFixedSize(260, 110);
    auto* background = new TFramePicture(this);
    background->setGeometry(rect());
    UseBackground(background);

    auto* plate = new TCaptionPlate(this);
    plate->setGeometry(12, 12, 236, 86);
    QFont font = look::PixelFont({ QStringLiteral("DejaVu Sans") }, 11);
    AskBeforeEnding = new QCheckBox(tr("Ask before ending a game"), this);
    AskBeforeEnding->setFont(font);
    AskBeforeEnding->setGeometry(24, 24, 212, 22);
    OkButton = new QToolButton(this);
    OkButton->setText(tr("OK"));
    OkButton->setFont(font);
    MakeFlatButton(OkButton);
    OkButton->setGeometry(170, 62, 64, 26);
    connect(OkButton, &QToolButton::clicked, this, &QDialog::accept);
    SetReturnButton(OkButton);
}

} // namespace quorvane
