// The game window on a screen of two device pixels per pixel (a desktop at 200 %): the same
// window in pixels, twice the device pixels, and the pictures made for that resolution.
#include "app/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

// This program runs at a scale factor of 2: set before the application is made.
static const bool ScaledByTwo = qputenv("QT_SCALE_FACTOR", "2");

namespace quorvane::test {
namespace {

// A program folder holding the square pictures of the resources, with or without their
// "@2x" versions.
std::unique_ptr<TForm1> CreateWindow(const QTemporaryDir& dir, bool withTwice)
{
    const QString program = dir.filePath(QStringLiteral("program")) + QLatin1Char('/');
    QDir().mkpath(program);
    const QDir squares(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/squares"));
    for (const QString& f : squares.entryList({ QStringLiteral("*.dat") }))
        if (withTwice || !f.contains(QLatin1String("@2x")))
            QFile::copy(squares.filePath(f), program + f);
    TForm1Setup setup;
    setup.ShowError = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
    setup.ProgramFolder = program;
    setup.SettingsPath = dir.filePath(QStringLiteral("Quorvane.ini"));
    auto form = std::make_unique<TForm1>(std::move(setup));
    form->EndProgram = [] {};
    return form;
}

TEST(HighDensityWindow, UsesThePicturesMadeForTwiceTheResolution)
{
    ASSERT_TRUE(ScaledByTwo);
    QTemporaryDir dir;
    auto form = CreateWindow(dir, true);
    ASSERT_EQ(form->devicePixelRatioF(), 2.0);
    EXPECT_EQ(form->size(), QSize(633, 457));
    EXPECT_EQ(form->grab().size(), QSize(1266, 914));

    // The Wood skin: its squares and frame at twice the resolution, the same size in pixels.
    const QImage light = form->ChessBrd1->SquareLight();
    EXPECT_EQ(light.devicePixelRatio(), 2.0);
    EXPECT_EQ(light.size(), QSize(512, 512));
    EXPECT_EQ(light.deviceIndependentSize(), QSizeF(256, 256));
    EXPECT_EQ(form->ChessBrd1->SquareDark().devicePixelRatio(), 2.0);
    EXPECT_EQ(form->CurrentFrame().devicePixelRatio(), 2.0);
    EXPECT_EQ(form->CurrentFrame().size(), QImage(QStringLiteral(":/skins/Sk5@2x.png")).size());

    // A side panel glyph: the icon gives the picture drawn at 40 x 40, not the 20 x 20 one
    // blown up.
    const QImage glyph = form->SpeedButton4->icon().pixmap(QSize(20, 20), 2.0).toImage();
    const QImage drawn = QImage(QStringLiteral(":/glyphs/MoveBack@2x.png"));
    ASSERT_EQ(drawn.size(), QSize(40, 40));
    EXPECT_EQ(glyph.size(), QSize(40, 40));
    EXPECT_EQ(
        glyph.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
}

TEST(HighDensityWindow, WithoutTheSharperSquaresTheUsualOnesServe)
{
    QTemporaryDir dir;
    auto form = CreateWindow(dir, false);
    const QImage light = form->ChessBrd1->SquareLight();
    EXPECT_EQ(light.devicePixelRatio(), 1.0);
    EXPECT_EQ(light.size(), QSize(256, 256));
}

} // namespace
} // namespace quorvane::test
