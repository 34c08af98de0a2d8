// The time control dialog: a framed dialog in the window's look that chooses the clock of the next
// game: none, one of the usual controls, or any other time (minutes and seconds) with an increment
// (seconds per move). The opener sets the choice, shows it and reads the choice back after OK.
#pragma once

#include "app/GameClock.h"
#include "frame/FramedDialog.h"
#include <QCoreApplication>

#include <optional>
#include <vector>

class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace quorvane {

class TCaptionPlate;
class TFramePicture;

class TTimeControlDialog : public TFramedDialog {
    // Its texts are looked up under the class's own name, as the translation files hold them.
    Q_DECLARE_TR_FUNCTIONS(quorvane::TTimeControlDialog)

public:
    explicit TTimeControlDialog(QWidget* parent = nullptr);

    // Chooses "No clock", the preset that equals the control, or "Other" with its time in the
    // fields.
    void SetChoice(const std::optional<TTimeControl>& control);
    // What is chosen: none for "No clock".
    std::optional<TTimeControl> Choice() const;

    QRadioButton* NoClock = nullptr;
    // One per preset, in the order of PresetTimeControls().
    std::vector<QRadioButton*> Presets;
    QRadioButton* Other = nullptr;
    QSpinBox* OtherMinutes = nullptr;
    QSpinBox* OtherSeconds = nullptr;
    QSpinBox* OtherIncrement = nullptr;
    QToolButton* OkButton = nullptr;
    QToolButton* CancelButton = nullptr;

private:
    QSpinBox* AddField(const char* objectName, int most);
    QLabel* AddCaption(const QString& text);
    // The fields can be changed only with "Other" chosen, and OK needs some time there.
    void ChoiceChanged();

    TFramePicture* FBackground = nullptr;
    TCaptionPlate* FPlate = nullptr;
};

} // namespace quorvane
