// The preferences dialog: a framed dialog in the window's look with the options that are not in
// the options panel, each a check box, and OK. The opener sets the boxes, shows it and reads them.
#pragma once

#include "frame/FramedDialog.h"

class QCheckBox;
class QToolButton;

namespace quorvane {

class TPreferencesDialog : public TFramedDialog {
public:
    explicit TPreferencesDialog(QWidget* parent = nullptr);

    // "Ask before ending a game".
    QCheckBox* AskBeforeEnding = nullptr;
    QToolButton* OkButton = nullptr;
};

} // namespace quorvane
