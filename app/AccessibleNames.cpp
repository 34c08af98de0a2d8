// What a screen reader calls the window's controls whose own text does not say what they are.
// A list box reads its choice ("Computer"); on this desktop a screen reader takes what it chooses
// from the label that names it (the label's buddy, or the group box it sits in: "Difficulty: ",
// "Skin:"). (The move list is named where it is set up.) Buttons, check boxes and panels read their
// captions, but for the title bar's "-" and "X".
#include "app/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace quorvane {

void TForm1::NameControlsForScreenReaders()
{
    // The players panel's two labels name the list boxes beside them.
    Label6->setBuddy(ComboBox2);
    Label5->setBuddy(ComboBox1);
    // The title bar's two signs are read by what they do, as their tips say.
    SpeedButton6->setAccessibleName(tr("Minimize"));
    SpeedButton7->setAccessibleName(tr("Close"));
}

} // namespace quorvane
