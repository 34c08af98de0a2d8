// The computer opponent dialog: a framed dialog in the window's look that chooses who plays the
// computer's side: the built-in computer (its level is the players panel's), or a chess engine
// found on the machine or any program the player points at, with its strength as Elo and the
// time it has per move when no clock runs. The opener sets the choice, shows it and reads it.
#pragma once

#include "frame/FramedDialog.h"
#include <QCoreApplication>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace quorvane {

class TCaptionPlate;
class TFramePicture;

namespace opponents {
class TEngineDiscovery;
}

class TOpponentDialog : public TFramedDialog {
    // Its texts are looked up under the class's own name, as the translation files hold them.
    Q_DECLARE_TR_FUNCTIONS(quorvane::TOpponentDialog)

public:
    // findEngines: the engines installed on the machine are looked for as the dialog opens, and
    // join the list as they answer.
    explicit TOpponentDialog(QWidget* parent = nullptr, bool findEngines = true);
    ~TOpponentDialog() override;

    // program empty: the built-in computer. A program not in the list joins it.
    void SetChoice(const QString& program, int elo, int moveTimeMs);
    // The chosen engine's program; empty for the built-in computer.
    QString Program() const;
    int Elo() const;
    int MoveTimeMs() const;
    // An engine for the list (the one of that program already there keeps its line).
    // setsStrength false: the engine is known to have no strength setting (neither UCI_Elo nor
    // a skill level), so its time per move alone decides, and the strength is greyed for it.
    void AddEngine(const QString& name, const QString& program, bool setsStrength = true);

    QRadioButton* BuiltIn = nullptr;
    QRadioButton* Outside = nullptr;
    QComboBox* Engines = nullptr;
    QToolButton* Browse = nullptr;
    QSpinBox* Strength = nullptr;
    QDoubleSpinBox* MoveTime = nullptr;
    QToolButton* OkButton = nullptr;
    QToolButton* CancelButton = nullptr;
    // Asks for a program ("Other program..."): its path, empty when none was chosen. A file
    // dialog unless a test puts its own here.
    std::function<QString()> ChooseProgram;

private:
    void EnginesFound();
    void BrowseClicked();
    void ChoiceChanged();

    TFramePicture* FBackground = nullptr;
    TCaptionPlate* FPlate = nullptr;
    QLabel* FStrengthLabel = nullptr;
    QLabel* FTimeLabel = nullptr;
    opponents::TEngineDiscovery* FDiscovery = nullptr;
};

} // namespace quorvane
