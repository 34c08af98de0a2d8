/*
 * Builds a fixed-size dialog that returns a choice of player as a program path, an Elo value and
 * milliseconds per move. Each list line carries its program path as data, the key by which
 * duplicates are found, and a flag for whether strength can be set. The opener's choice, the file
 * dialog and the engine search all add their lines through AddEngine. ChoiceChanged then works out
 * from the current state what is enabled, so it can run repeatedly. A line must exist before the
 * engine button is checked, because an empty list sends the choice back to the built-in computer.
 */
#include "app/OpponentDialog.h"

#include "frame/FrameLook.h"
#include "frame/FramePicture.h"
#include "opponents/EngineDiscovery.h"
#include "opponents/UciProtocol.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace quorvane {

namespace {

constexpr int DialogWidth = 360;
constexpr int Margin = 12;

// Whether a line's engine can be given a strength.
constexpr int SetsStrengthRole = Qt::UserRole + 1;

QFont DialogFont() { return look::PixelFont({ QStringLiteral("DejaVu Sans") }, 11); }

} // namespace

TOpponentDialog::TOpponentDialog(QWidget* parent, bool findEngines)
    : TFramedDialog(parent)
{
    setObjectName(QStringLiteral("OpponentDialog"));
    setWindowTitle(tr("Computer opponent"));
    // Later siblings are stacked above earlier ones, so the picture and the plate are created
    // before the controls that lie on them.
    FBackground = new TFramePicture(this);
    UseBackground(FBackground);
    FPlate = new TCaptionPlate(this);

    const auto named = [this](QWidget* w, const char* objectName, const QString& accessible) {
        w->setObjectName(QLatin1String(objectName));
        w->setFont(DialogFont());
        w->setAccessibleName(accessible);
    };
    BuiltIn = new QRadioButton(tr("The built-in computer"), this);
    named(BuiltIn, "BuiltIn", tr("The built-in computer"));
    Outside = new QRadioButton(tr("A chess engine:"), this);
    named(Outside, "Outside", tr("A chess engine"));
    Engines = new QComboBox(this);
    named(Engines, "Engines", tr("Chess engine"));
    Browse = new QToolButton(this);
    Browse->setText(tr("Other program\u2026"));
    named(Browse, "Browse", tr("Other program"));
    MakeFlatButton(Browse);
    FStrengthLabel = new QLabel(tr("Strength (Elo):"), this);
    FStrengthLabel->setFont(DialogFont());
    Strength = new QSpinBox(this);
    named(Strength, "Strength", tr("Strength in Elo"));
    // The range has to be set before SetChoice below: a spin box starts with a maximum of 99 and
    // would cut the 1500 down to it.
    Strength->setRange(opponents::LowestElo, opponents::HighestElo);
    Strength->setSingleStep(50);
    FStrengthLabel->setBuddy(Strength);
    FTimeLabel = new QLabel(tr("Time per move (seconds):"), this);
    FTimeLabel->setFont(DialogFont());
    MoveTime = new QDoubleSpinBox(this);
    named(MoveTime, "MoveTime", tr("Time per move in seconds"));
    MoveTime->setRange(0.1, 60);
    MoveTime->setDecimals(1);
    MoveTime->setSingleStep(0.5);
    FTimeLabel->setBuddy(MoveTime);

    OkButton = new QToolButton(this);
    OkButton->setText(tr("OK"));
    named(OkButton, "OkButton", tr("OK"));
    MakeFlatButton(OkButton);
    CancelButton = new QToolButton(this);
    CancelButton->setText(tr("Cancel"));
    named(CancelButton, "CancelButton", tr("Cancel"));
    MakeFlatButton(CancelButton);
    connect(OkButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QToolButton::clicked, this, &QDialog::reject);
    SetReturnButton(OkButton);

    // Radio buttons with the same parent exclude each other, so checking either one toggles
    // BuiltIn and this one connection covers both.
    connect(BuiltIn, &QRadioButton::toggled, this, [this] { ChoiceChanged(); });
    connect(Engines, &QComboBox::currentIndexChanged, this, [this] { ChoiceChanged(); });
    connect(Browse, &QToolButton::clicked, this, [this] { BrowseClicked(); });
    ChooseProgram
        = [this] { return QFileDialog::getOpenFileName(this, tr("A chess engine's program")); };

    // Places: one line each, the engine's settings indented under its choice.
    const int left = 2 * Margin, width = DialogWidth - 4 * Margin;
    // y is the top of the next line. The steps lead from 24 to 204 for the buttons and 242 for the
    // plate's lower edge, which makes the dialog 254 high.
    int y = 2 * Margin;
    BuiltIn->setGeometry(left, y, width, 22);
    y += 26;
    Outside->setGeometry(left, y, width, 22);
    y += 26;
    Engines->setGeometry(left + 16, y, width - 16, 24);
    y += 30;
    Browse->setGeometry(left + 16, y, 140, 24);
    y += 32;
    FStrengthLabel->setGeometry(left + 16, y, 170, 24);
    Strength->setGeometry(left + 190, y, width - 190, 24);
    y += 30;
    FTimeLabel->setGeometry(left + 16, y, 170, 24);
    MoveTime->setGeometry(left + 190, y, width - 190, 24);
    y += 36;
    CancelButton->setGeometry(DialogWidth - 2 * Margin - 80, y, 80, 26);
    OkButton->setGeometry(DialogWidth - 2 * Margin - 80 - 8 - 64, y, 64, 26);
    y += 26 + Margin;
    setFixedSize(DialogWidth, y + Margin);
    FBackground->setGeometry(rect());
    FPlate->setGeometry(Margin, Margin, DialogWidth - 2 * Margin, y - Margin);

    // Leaves one radio button checked and the controls enabled to match, before an opener sets
    // anything. The list is still empty here, so the engine button is greyed.
    SetChoice({}, 1500, 1000);
    if (findEngines) {
        FDiscovery = new opponents::TEngineDiscovery(this);
        connect(
            FDiscovery, &opponents::TEngineDiscovery::Finished, this, [this] { EnginesFound(); });
        // Started after the connection is made, so that Finished cannot be missed.
        FDiscovery->Start();
    }
}

TOpponentDialog::~TOpponentDialog() = default;

void TOpponentDialog::SetChoice(const QString& program, int elo, int moveTimeMs)
{
    if (!program.isEmpty()) {
        // Nothing is known yet about an engine added here, so it goes by its file name and counts
        // as having a strength until the search says otherwise.
        if (Engines->findData(program) < 0) AddEngine(QFileInfo(program).fileName(), program);
        Engines->setCurrentIndex(Engines->findData(program));
    }
    (program.isEmpty() ? BuiltIn : Outside)->setChecked(true);
    Strength->setValue(elo);
    // The box keeps one decimal and its own range, so the time read back can differ: 1230 ms
    // becomes 1.2 s and returns as 1200, and 90000 ms returns as 60000.
    MoveTime->setValue(moveTimeMs / 1000.0);
    ChoiceChanged();
}

QString TOpponentDialog::Program() const
{
    // The list keeps a current line even while the built-in computer is chosen, so the radio
    // button has to be asked first.
    if (!Outside->isChecked()) return {};
    return Engines->currentData().toString();
}

int TOpponentDialog::Elo() const { return Strength->value(); }

// Rounded because a decimal such as 0.1 has no exact binary form, and a plain cast would drop a
// millisecond from a product just below a whole number.
int TOpponentDialog::MoveTimeMs() const { return int(std::lround(MoveTime->value() * 1000)); }

void TOpponentDialog::AddEngine(const QString& name, const QString& program, bool setsStrength)
{
    const int known = Engines->findData(program);
    if (known >= 0) {
        // A program the settings named, found on the machine too: it keeps its place and takes
        // the engine's own name.
        Engines->setItemText(known, name);
        Engines->setItemData(known, setsStrength, SetsStrengthRole);
        // Changing a line's data does not emit currentIndexChanged, so the strength controls are
        // brought up to date here.
        ChoiceChanged();
        return;
    }
    Engines->addItem(name, program);
    Engines->setItemData(Engines->count() - 1, program, Qt::ToolTipRole);
    Engines->setItemData(Engines->count() - 1, setsStrength, SetsStrengthRole);
    // The first line added to an empty list becomes current inside addItem, before its strength
    // flag is stored. This second pass sees the flag, and also enables the engine button.
    ChoiceChanged();
}

void TOpponentDialog::EnginesFound()
{
    for (const opponents::TFoundEngine& engine : FDiscovery->Found())
        AddEngine(engine.Name, engine.Program, engine.OffersElo || engine.OffersSkillLevel);
}

void TOpponentDialog::BrowseClicked()
{
    const QString program = ChooseProgram ? ChooseProgram() : QString();
    if (program.isEmpty()) return;
    // A program already listed is not added again: that would replace the engine's own name with
    // the file name and reset its strength flag to true.
    if (Engines->findData(program) < 0) AddEngine(QFileInfo(program).fileName(), program);
    Engines->setCurrentIndex(Engines->findData(program));
    Outside->setChecked(true);
}

void TOpponentDialog::ChoiceChanged()
{
    const bool outside = Outside->isChecked();
    Outside->setEnabled(Engines->count() > 0);
    // This toggles BuiltIn and so runs the method once more from within. The lines below ask
    // Outside again instead of using the old value in outside.
    if (Engines->count() == 0 && outside) BuiltIn->setChecked(true);
    // Browse is left out because it must work with an empty list, where it is the player's way to
    // add an engine.
    for (QWidget* w :
        std::initializer_list<QWidget*> { Engines, FStrengthLabel, Strength, FTimeLabel, MoveTime })
        w->setEnabled(Outside->isChecked());
    const QVariant sets = Engines->currentData(SetsStrengthRole);
    // No flag, as with an empty list or a line still being added, counts as having a strength.
    // Only a stored false greys the strength, overriding the loop above.
    const bool strength = !sets.isValid() || sets.toBool();
    FStrengthLabel->setEnabled(Outside->isChecked() && strength);
    Strength->setEnabled(Outside->isChecked() && strength);
    Strength->setToolTip(strength ? QString()
                                  : tr("This engine has no strength setting: its time per move "
                                       "decides how well it plays."));
}

} // namespace quorvane
