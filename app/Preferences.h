// The preferences dialog: a framed dialog in the window's look with the options that are not in
// the options panel, each a check box, and OK. The opener sets the boxes, shows it and reads them.
// Each option is one line; the dialog grows by a line for each.
#pragma once

#include "frame/FramedDialog.h"
#include <QCoreApplication>

#include <vector>

class QCheckBox;
class QToolButton;
namespace quorvane {

class TCaptionPlate;
class TFramePicture;

class TPreferencesDialog : public TFramedDialog {
    // Its texts are looked up under the class's own name, as the translation files hold them.
    Q_DECLARE_TR_FUNCTIONS(quorvane::TPreferencesDialog)

public:
    explicit TPreferencesDialog(QWidget* parent = nullptr);

    // "Ask before ending a game".
    QCheckBox* AskBeforeEnding = nullptr;
    // "Move by clicking".
    QCheckBox* MoveByClicking = nullptr;
    // "Choose the promotion piece".
    QCheckBox* ChoosePromotion = nullptr;
    // "Open the whole saved game".
    QCheckBox* OpenWholeGame = nullptr;
    // "Standard notation in the move list".
    QCheckBox* StandardNotation = nullptr;
    // "Print a score sheet".
    QCheckBox* PrintScoreSheet = nullptr;
    QToolButton* OkButton = nullptr;

private:
    // A check box on the next line; the dialog, its plate and OK move down to make room.
    QCheckBox* AddOption(const QString& text, const char* objectName);
    void PlaceLines();

    TFramePicture* FBackground = nullptr;
    TCaptionPlate* FPlate = nullptr;
    std::vector<QCheckBox*> FOptions;
};

} // namespace quorvane
