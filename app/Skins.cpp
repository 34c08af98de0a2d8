// The skins: their pictures, applied to the window and the board, and the two lists that choose
// one (on the options panel and on the players panel).
#include "app/MainWindow.h"

#include "app/Pictures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace quorvane {

namespace {

// A skin: the frame picture stretched behind the window and its panels, the files of its
// light and dark squares beside the program, and the tint (ARGB) of a piece picked up.
struct TSkin {
    const char* Frame;
    const char* LightSquares;
    const char* DarkSquares;
    QRgb Selection;
};
constexpr std::array<TSkin, 4> Skins { {
    { ":/skins/Sk1.png", "boardB1.dat", "boardB2.dat", 0x9cff7043 }, // Red
    { ":/skins/Sk2.png", "boardC1.dat", "boardC2.dat", 0x9c40c4ff }, // Blue
    { ":/skins/Sk4.png", "boardA1.dat", "boardA2.dat", 0x9c90caf9 }, // Stone
    { ":/skins/Sk5.png", "boardA1.dat", "boardA2.dat", 0x9cff9100 }, // Wood
} };

// Loads a square picture (a BMP file under its own name); the error names the file.
std::optional<QString> LoadSquares(const QString& path, QImage& image)
{
    QString reason;
    image = ReadPicture(path, "bmp", &reason);
    if (!image.isNull()) return std::nullopt;
    return QCoreApplication::translate("quorvane::TForm1", "Cannot load the picture \"%1\": %2")
        .arg(path, reason);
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

std::vector<TPictureFile> TForm1::SkinPictures(int index, const QString& programFolder, qreal ratio)
{
    if (index < 0 || index >= int(Skins.size())) return {};
    const TSkin& skin = Skins[size_t(index)];
    return {
        { ForScreen(QLatin1String(skin.Frame), ratio), "png", true },
        { ForScreen(programFolder + QLatin1String(skin.LightSquares), ratio), "bmp" },
        { ForScreen(programFolder + QLatin1String(skin.DarkSquares), ratio), "bmp" },
    };
}

std::optional<QString> TForm1::AplicaSkin(int index)
{
    const std::vector<TPictureFile> files
        = SkinPictures(index, FProgramFolder, devicePixelRatioF());
    if (files.empty()) return std::nullopt;
    const TPictureFile &frame = files[0], &lightFile = files[1], &darkFile = files[2];

    FCurrentFrame = QPixmap::fromImage(ReadPicture(frame.Path, frame.Format.constData()));
    if (ChessBrd1) ChessBrd1->SetSelectionColor(QColor::fromRgba(Skins[size_t(index)].Selection));
    for (TStretchedPicture* picture : { Image1, Image2, Image3, Image4 })
        picture->SetPicture(FCurrentFrame);

    QImage light, dark;
    if (auto error = LoadSquares(lightFile.Path, light)) return error;
    if (ChessBrd1) ChessBrd1->SetSquareLight(light);
    if (auto error = LoadSquares(darkFile.Path, dark)) return error;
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

} // namespace quorvane
