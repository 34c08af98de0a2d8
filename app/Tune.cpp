// The tune: the window's calls to the music service.
#include "app/MainWindow.h"

#include <QCheckBox>

namespace quorvane {

QString TForm1::TuneFile() const { return FProgramFolder + QStringLiteral("Passport.mid"); }

void TForm1::MIDI(const QString& file, const QString& command)
{
    if (!FMusic) return;
    if (command == QLatin1String("Play")) {
        if (!CheckBox4->isChecked()) return;
        FMusic->PlayFromStart(file);
    } else if (command == QLatin1String("Stop")) {
        FMusic->Stop();
    }
}

} // namespace quorvane
