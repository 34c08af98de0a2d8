// The program's pictures read at their known format: the same pixels as Qt's guessing reader,
// the ratio of an "@2x" file, a reason for every failure, and no image-format plugin loaded; the
// same pictures read ahead on a thread of their own.
#include "app/Pictures.h"
#include "startup/PicturePrefetch.h"
#include "startup/SplashWindow.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {
namespace {

struct Shipped {
    const char* Path;
    const char* Format;
};

// A row is named by its file and format in the report, not by the bytes of its struct.
void PrintTo(const Shipped& shipped, std::ostream* out)
{
    *out << shipped.Path << " as " << shipped.Format;
}

class ShippedPictureTest : public testing::TestWithParam<Shipped> { };

TEST_P(ShippedPictureTest, SamePixelsAsTheGuessingReader)
{
    RegisterAppResources();
    const QString path = QString::fromLatin1(GetParam().Path);
    QString error;
    const QImage read = ReadPicture(path, GetParam().Format, &error);
    ASSERT_FALSE(read.isNull()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const QImage guessed(path);
    EXPECT_EQ(read.format(), guessed.format());
    EXPECT_EQ(read, guessed);
    EXPECT_EQ(read.devicePixelRatio(), guessed.devicePixelRatio());
}

INSTANTIATE_TEST_SUITE_P(Pictures, ShippedPictureTest,
    testing::Values(Shipped { ":/art/splash.png", "png" }, Shipped { ":/art/icon32.png", "png" },
        Shipped { ":/skins/Sk5.png", "png" }, Shipped { ":/skins/Sk5@2x.png", "png" },
        Shipped { ":/pieces/MainPieceSet.png", "png" }),
    [](const testing::TestParamInfo<Shipped>& info) {
        std::string name = QString::fromLatin1(info.param.Path).section(u'/', -1).toStdString();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(ReadPicture, AtTwiceTheResolutionByItsName)
{
    RegisterAppResources();
    EXPECT_EQ(ReadPicture(QStringLiteral(":/skins/Sk5@2x.png"), "png").devicePixelRatio(), 2.0);
    EXPECT_EQ(ReadPicture(QStringLiteral(":/skins/Sk5.png"), "png").devicePixelRatio(), 1.0);

    // The same for a file beside the program.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString twice = dir.filePath(QStringLiteral("boardA1@2x.dat"));
    const QString once = dir.filePath(QStringLiteral("boardA1.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/skins/Sk5@2x.png"), twice));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/skins/Sk5.png"), once));
    EXPECT_EQ(ReadPicture(twice, "png").devicePixelRatio(), 2.0);
    EXPECT_EQ(ReadPicture(once, "png").devicePixelRatio(), 1.0);
}

TEST(ReadPicture, FailuresGiveANullPictureAndAReason)
{
    RegisterAppResources();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A PNG under a name that says BMP is read as what it is said to be: a failure, not a guess.
    const QString png = dir.filePath(QStringLiteral("square.bmp"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/art/icon32.png"), png));
    // A named pipe nobody writes to and an endless device are refused at once, never read.
    const QString fifo = dir.filePath(QStringLiteral("boardA1.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    alarm(20); // a read that waits or never ends stops the test here
    const struct {
        QString Path;
        const char* Format;
    } cases[] = {
        { dir.filePath(QStringLiteral("missing.png")), "png" },
        { png, "bmp" },
        { png, "no-such-format" },
        { fifo, "bmp" },
        { QStringLiteral("/dev/zero"), "bmp" },
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_TRUE(ReadPicture(c.Path, c.Format, &error).isNull()) << c.Path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << c.Path.toStdString();
        // Without a place for the reason it fails the same way.
        EXPECT_TRUE(ReadPicture(c.Path, c.Format).isNull());
    }
    alarm(0);
}

// A prefetch gives each of its pictures once, as ReadPicture would read it (a picture for a
// pixmap already in the pixmap's format, the same pixmap in the end), and its reasons too; other
// files, and its files once taken or once it is gone, are read as usual.
TEST(PicturePrefetch, GivesWhatReadPictureWouldOnce)
{
    RegisterAppResources();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
    const QString frame = QStringLiteral(":/skins/Sk5.png");
    const QString pieces = QStringLiteral(":/pieces/MainPieceSet.png");
    const QImage plainFrame = ReadPicture(frame, "png");
    const QImage plainPieces = ReadPicture(pieces, "png");
    QString missingReason;
    ReadPicture(missing, "bmp", &missingReason);
    ASSERT_FALSE(missingReason.isEmpty());

    QImage firstFrame;
    {
        TPicturePrefetch prefetch(
            { { missing, "bmp" }, { frame, "png", true }, { pieces, "png" } });
        TPicturePrefetch second({ { pieces, "png" } }); // one at a time: this one reads nothing
        QImage image;
        EXPECT_FALSE(second.Take(pieces, "png", image, nullptr));

        // A format other than the prefetched one is read as asked; then the pictures asked for
        // in another order than read.
        EXPECT_TRUE(ReadPicture(pieces, "bmp").isNull());
        EXPECT_EQ(ReadPicture(pieces, "png"), plainPieces);
        firstFrame = ReadPicture(frame, "png");
        EXPECT_EQ(firstFrame.format(), QImage::Format_RGB32); // an opaque pixmap's
        EXPECT_EQ(
            QPixmap::fromImage(firstFrame).toImage(), QPixmap::fromImage(plainFrame).toImage());
        QString reason;
        EXPECT_TRUE(ReadPicture(missing, "bmp", &reason).isNull());
        EXPECT_EQ(reason, missingReason);

        // Taken once: read again as usual.
        EXPECT_FALSE(prefetch.Take(frame, "png", image, nullptr));
        EXPECT_EQ(ReadPicture(frame, "png"), plainFrame);
    }
    // Dropped with what it read, whether taken or not.
    {
        TPicturePrefetch unused({ { frame, "png" }, { pieces, "png" } });
    }
    EXPECT_EQ(ReadPicture(frame, "png"), plainFrame);
}

bool ImageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

// In a process of its own (the guessing reader of the tests above loads the plugins): reading
// every start-up picture asks no image-format plugin.
TEST(ReadPictureDeathTest, LoadsNoImageFormatPlugin)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RegisterAppResources();
            if (ImageFormatPluginLoaded()) std::exit(2);
            for (const char* path : { ":/art/splash.png", ":/art/icon32.png", ":/skins/Sk5.png",
                     ":/pieces/MainPieceSet.png" })
                if (ReadPicture(QString::fromLatin1(path), "png").isNull()) std::exit(3);
            std::exit(ImageFormatPluginLoaded() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace quorvane
