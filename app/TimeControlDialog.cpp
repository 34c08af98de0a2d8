/*
 * Builds the dialog's controls once at fixed pixel positions and converts between an optional time
 * control in milliseconds and the state of the radio buttons and number fields. The constructor
 * lays the rows out from top to bottom, connects the change signals and starts with no clock
 * chosen. SetChoice and Choice are the two directions of the conversion, and both rely on the
 * preset buttons having the same indexes as PresetTimeControls(). Every toggle or field change
 * runs ChoiceChanged, which works out again what is enabled.
 */
#include "app/TimeControlDialog.h"

#include "frame/FrameLook.h"
#include "frame/FramePicture.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace quorvane {

namespace {

constexpr int DialogWidth = 340;
constexpr int DialogHeight = 272;
constexpr int Margin = 12;
// Contents start 12 pixels inside the plate, which itself begins at Margin.
constexpr int Left = 2 * Margin;
constexpr int LineHeight = 26;
constexpr int PresetColumns = 3;
constexpr int PresetWidth = 96;
constexpr int FieldWidth = 52;

// 64-bit, so a field's int value multiplied by it is computed in 64 bits.
constexpr std::int64_t Minute = 60000;
constexpr std::int64_t Second = 1000;

QFont DialogFont(int pixels, bool bold = false)
{
    QFont font = look::PixelFont({ QStringLiteral("DejaVu Sans") }, pixels);
    font.setBold(bold);
    return font;
}

} // namespace

TTimeControlDialog::TTimeControlDialog(QWidget* parent)
    : TFramedDialog(parent)
{
    setObjectName(QStringLiteral("TimeControl"));
    setWindowTitle(tr("Time control"));
    setFixedSize(DialogWidth, DialogHeight);
    // Sibling widgets stack in the order they are made, so the background and then the plate must
    // come before the captions and fields that lie on them.
    FBackground = new TFramePicture(this);
    FBackground->setGeometry(rect());
    UseBackground(FBackground);
    FPlate = new TCaptionPlate(this);
    FPlate->setGeometry(Margin, Margin, DialogWidth - 2 * Margin, DialogHeight - 2 * Margin);

    QLabel* title = AddCaption(tr("Time control"));
    title->setFont(DialogFont(12, true));
    title->setGeometry(Left, Left - 4, DialogWidth - 2 * Left, 20);

    auto* group = new QButtonGroup(this);
    const auto radio = [this, group](const QString& text, const char* name, QRect place) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setFont(DialogFont(11));
        button->setGeometry(place);
        group->addButton(button);
        return button;
    };
    int y = Left + 22;
    NoClock = radio(tr("No clock"), "NoClock", QRect(Left, y, DialogWidth - 2 * Left, 22));
    y += LineHeight;
    const auto& presets = PresetTimeControls();
    for (size_t i = 0; i < presets.size(); ++i) {
        // Fills row by row: preset 4 lands in row 1, column 1, at x = 24 + 96 = 120.
        const int row = int(i) / PresetColumns, column = int(i) % PresetColumns;
        // Whole-number division: 180000 ms and 2000 ms read "3+2". A preset with part of a minute
        // in its base would lose that part here.
        const QString text
            = tr("%1+%2").arg(presets[i].BaseMs / Minute).arg(presets[i].IncrementMs / Second);
        const QByteArray name = "Preset" + text.toLatin1();
        Presets.push_back(radio(text, name.constData(),
            QRect(Left + column * PresetWidth, y + row * LineHeight, PresetWidth - 4, 22)));
    }
    // Rounds up to whole rows: four presets take (4 + 2) / 3 = 2 rows. The buttons below are
    // placed from the bottom edge, so with two rows the note ends at 212, above their top at 222;
    // a third row would push it to 238.
    y += LineHeight * int((presets.size() + PresetColumns - 1) / PresetColumns);

    Other = radio(tr("Other:"), "OtherTime", QRect(Left, y, 72, 22));
    int x = Left + 72;
    OtherMinutes = AddField("OtherMinutes", int(MaxClockBaseSeconds / 60));
    OtherMinutes->setGeometry(x, y, FieldWidth, 22);
    AddCaption(tr("min"))->setGeometry(x + FieldWidth + 4, y, 30, 22);
    x += FieldWidth + 36;
    OtherSeconds = AddField("OtherSeconds", 59);
    OtherSeconds->setGeometry(x, y, FieldWidth, 22);
    AddCaption(tr("s"))->setGeometry(x + FieldWidth + 4, y, 20, 22);
    y += LineHeight + 2;
    AddCaption(tr("+"))->setGeometry(Left + 58, y, 12, 22);
    OtherIncrement = AddField("OtherIncrement", int(MaxClockIncrementSeconds));
    OtherIncrement->setGeometry(Left + 72, y, FieldWidth, 22);
    AddCaption(tr("s per move"))->setGeometry(Left + 72 + FieldWidth + 4, y, 120, 22);
    y += LineHeight + 4;

    QLabel* note = AddCaption(
        tr("Minutes + seconds added after each move. It applies from the next game on."));
    note->setFont(DialogFont(10));
    note->setWordWrap(true);
    note->setGeometry(Left, y, DialogWidth - 2 * Left, 30);
    y += 34;

    const auto button = [this](const QString& text, const char* name, int left) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setFont(DialogFont(11));
        MakeFlatButton(b);
        b->setGeometry(left, DialogHeight - 2 * Margin - 26, 72, 26);
        return b;
    };
    CancelButton = button(tr("Cancel"), "CancelButton", DialogWidth - Left - 72);
    // Left of Cancel with an 8 pixel gap: OK spans 164 to 236 and Cancel starts at 244.
    OkButton = button(tr("OK"), "OkButton", DialogWidth - Left - 2 * 72 - 8);
    connect(OkButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QToolButton::clicked, this, &QDialog::reject);
    SetReturnButton(OkButton);

    // Connected only now because ChoiceChanged uses Other, the three fields and OkButton, which
    // must all exist. Moving the choice toggles two buttons and so calls it twice, which does no
    // harm as it only reads the current state.
    connect(group, &QButtonGroup::buttonToggled, this, [this] { ChoiceChanged(); });
    for (QSpinBox* field : { OtherMinutes, OtherSeconds, OtherIncrement })
        connect(field, &QSpinBox::valueChanged, this, [this] { ChoiceChanged(); });
    OtherMinutes->setValue(5);
    SetChoice(std::nullopt);
}

QSpinBox* TTimeControlDialog::AddField(const char* objectName, int most)
{
    auto* field = new QSpinBox(this);
    field->setObjectName(QLatin1String(objectName));
    field->setFont(DialogFont(11));
    field->setRange(0, most);
    return field;
}

QLabel* TTimeControlDialog::AddCaption(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setFont(DialogFont(11));
    return label;
}

void TTimeControlDialog::SetChoice(const std::optional<TTimeControl>& control)
{
    // The fields keep their values, so a time entered earlier is still there when "Other" is
    // chosen again.
    if (!control) {
        NoClock->setChecked(true);
        return;
    }
    const auto& presets = PresetTimeControls();
    for (size_t i = 0; i < presets.size(); ++i) {
        if (presets[i] == *control) {
            Presets[i]->setChecked(true);
            return;
        }
    }
    // 330000 ms becomes 330 s, shown as 5 min 30 s; a fraction of a second is dropped.
    const std::int64_t seconds = control->BaseMs / Second;
    // Limited while still 64-bit, so a huge base cannot overflow the conversion to int.
    OtherMinutes->setValue(int(std::min<std::int64_t>(seconds / 60, OtherMinutes->maximum())));
    OtherSeconds->setValue(int(seconds % 60));
    OtherIncrement->setValue(int(control->IncrementMs / Second));
    Other->setChecked(true);
}

std::optional<TTimeControl> TTimeControlDialog::Choice() const
{
    const auto& presets = PresetTimeControls();
    for (size_t i = 0; i < presets.size(); ++i)
        if (Presets[i]->isChecked()) return presets[i];
    if (!Other->isChecked()) return std::nullopt;
    // 5 min 30 s gives 300000 + 30000 = 330000 ms. The cap matters at the top of the minutes
    // range, where added seconds could pass the longest base allowed.
    const std::int64_t base
        = std::min(OtherMinutes->value() * Minute + OtherSeconds->value() * Second,
            MaxClockBaseSeconds * Second);
    // An increment without a base time counts as no clock.
    if (base == 0) return std::nullopt;
    return TTimeControl { base, OtherIncrement->value() * Second };
}

void TTimeControlDialog::ChoiceChanged()
{
    const bool other = Other->isChecked();
    for (QSpinBox* field : { OtherMinutes, OtherSeconds, OtherIncrement })
        field->setEnabled(other);
    // The increment is left out on purpose: 0 min 0 s + 5 keeps OK disabled, in line with Choice,
    // which returns none for a zero base.
    OkButton->setEnabled(!other || OtherMinutes->value() > 0 || OtherSeconds->value() > 0);
}

} // namespace quorvane
