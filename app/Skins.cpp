// Skins, the options panel's handlers and the music calls.
#include "app/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace quorvane {

namespace {

// A skin: the frame picture stretched behind the window and its panels, and the files of
// its light and dark squares beside the program.
struct TSkin {
    const char* Frame;
    const char* LightSquares;
    const char* DarkSquares;
};
constexpr std::array<TSkin, 4> Skins { {
    { ":/skins/Sk1.png", "boardB1.dat", "boardB2.dat" }, // Red
    { ":/skins/Sk2.png", "boardC1.dat", "boardC2.dat" }, // Blue
    { ":/skins/Sk4.png", "boardA1.dat", "boardA2.dat" }, // Stone
    { ":/skins/Sk5.png", "boardA1.dat", "boardA2.dat" }, // Wood
} };

// Loads a square picture (a BMP file under its own name); the error names the file.
std::optional<QString> LoadSquares(const QString& path, QImage& image)
{
    QImageReader reader(path, "bmp");
    image = reader.read();
    if (!image.isNull()) return std::nullopt;
    return QStringLiteral("Cannot load the picture \"%1\": %2").arg(path, reader.errorString());
}

// The file of a picture for the screen: beside "name.ext", "name@2x.ext" holds it at twice
// the resolution (Qt's naming); it serves when there is more than one device pixel per
// pixel and it exists. Read through Qt's image reader it carries its ratio of 2.
QString ForScreen(const QString& path, qreal ratio)
{
    if (ratio <= 1) return path;
    const int dot = path.lastIndexOf(u'.');
    const QString twice = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    return QFileInfo::exists(twice) ? twice : path;
}

} // namespace

std::optional<QString> TForm1::AplicaSkin(int index)
{
    if (index < 0 || index >= int(Skins.size())) return std::nullopt;
    const TSkin& skin = Skins[size_t(index)];

    const qreal ratio = devicePixelRatioF();
    FCurrentFrame = QPixmap(ForScreen(QLatin1String(skin.Frame), ratio));
    for (TStretchedPicture* picture : { Image1, Image2, Image3, Image4 })
        picture->SetPicture(FCurrentFrame);

    QImage light, dark;
    const QString lightFile = ForScreen(FProgramFolder + QLatin1String(skin.LightSquares), ratio);
    if (auto error = LoadSquares(lightFile, light)) return error;
    if (ChessBrd1) ChessBrd1->SetSquareLight(light);
    const QString darkFile = ForScreen(FProgramFolder + QLatin1String(skin.DarkSquares), ratio);
    if (auto error = LoadSquares(darkFile, dark)) return error;
    if (ChessBrd1) ChessBrd1->SetSquareDark(dark);
    return std::nullopt;
}

void TForm1::ComboBox3Change()
{
    if (auto error = AplicaSkin(ComboBox3->currentIndex())) ShowError(*error);
    ComboBox5->setCurrentIndex(ComboBox3->currentIndex());
}

void TForm1::ComboBox5Change()
{
    if (auto error = AplicaSkin(ComboBox5->currentIndex())) ShowError(*error);
    ComboBox3->setCurrentIndex(ComboBox5->currentIndex());
}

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
