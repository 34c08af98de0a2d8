// The options panel's handlers: coordinates, grid lines, board hints, disposition and music (the
// skin list is with the skins), and its radio group.
#include "app/MainWindow.h"

#include <QButtonGroup>
#include <QCheckBox>

namespace quorvane {

void TForm1::CheckBox1Click()
{
    if (!ChessBrd1) return;
    ChessBrd1->SetDisplayCoords(
        CheckBox1->isChecked() ? CoordSet().With(West).With(North) : CoordSet());
}

void TForm1::CheckBox5Click()
{
    if (ChessBrd1) ChessBrd1->SetBoardLines(CheckBox5->isChecked());
}

void TForm1::CheckBox6Click()
{
    if (ChessBrd1) ChessBrd1->SetShowHints(CheckBox6->isChecked());
}

void TForm1::RadioGroup1Click()
{
    if (ChessBrd1) ChessBrd1->SetWhiteOnTop(RadioGroup1Index() == 0);
}

void TForm1::CheckBox4Click()
{
    MIDI(TuneFile(), CheckBox4->isChecked() ? QStringLiteral("Play") : QStringLiteral("Stop"));
}

int TForm1::RadioGroup1Index() const { return FRadioButtons->checkedId(); }

void TForm1::SetRadioGroup1Index(int index)
{
    if (index > 1) index = 1;
    if (index < 0) {
        // No item chosen: an exclusive group cannot uncheck its last button by itself.
        FRadioButtons->setExclusive(false);
        for (QRadioButton* r : { RadioGroup1Item0, RadioGroup1Item1 })
            r->setChecked(false);
        FRadioButtons->setExclusive(true);
        return;
    }
    (index == 0 ? RadioGroup1Item0 : RadioGroup1Item1)->setChecked(true);
}

} // namespace quorvane
