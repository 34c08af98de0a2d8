// The question put to a person whose opponent at the same board offers a draw: a framed dialog
// in the window's look with the question and two buttons, "Accept the draw" and "Play on".
// Escape plays on. Window thread only.
#pragma once

#include "frame/FramedDialog.h"
#include <QCoreApplication>

class QLabel;
class QToolButton;

namespace quorvane {

class TCaptionPlate;
class TFramePicture;

class TDrawOfferDialog : public TFramedDialog {
    // Its texts are looked up under the class's own name, as the translation files hold them.
    Q_DECLARE_TR_FUNCTIONS(quorvane::TDrawOfferDialog)

public:
    // question: who offers and who is asked ("White offers a draw. Does Black accept?").
    explicit TDrawOfferDialog(const QString& question, QWidget* parent = nullptr);

    QLabel* Question = nullptr;
    QToolButton* AcceptButton = nullptr; // accepts the dialog
    QToolButton* PlayOnButton = nullptr; // rejects it

private:
    TFramePicture* FBackground = nullptr;
    TCaptionPlate* FPlate = nullptr;
};

} // namespace quorvane
