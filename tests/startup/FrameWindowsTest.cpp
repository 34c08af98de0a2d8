// The splash window, the about box and the program's own pictures.
#include "app/AboutBox.h"
#include "app/Pictures.h"
#include "startup/SplashWindow.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

// Builds the frameless splash and about windows directly, checks their geometry, shape and closing
// against fixed numbers, then checks the size and transparency of pictures in the resources. The
// about-box tests share a fixture that replaces the box's URL opener with a recorder, so a click
// on a link ends in a vector and starts no other program. Most scroll tests step the credits by
// calling Timer1Timer by hand, which gives exact positions without waiting; one lets the real
// timer run. Positions are measured from the centre of the primary screen's available area, so a
// QApplication must already exist.
QPoint ScreenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

// ------------------------------------------------------------------------------------------
// Splash

TEST(Splash, ShippedStripIsShapedByItsTopLeftColor)
{
    TFrmSplash splash;
    EXPECT_EQ(splash.size(), QSize(408, 29));
    EXPECT_EQ(splash.ImageFundo->geometry(), QRect(0, 0, 408, 29));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    ASSERT_TRUE(splash.IsShaped());

    const QImage picture(QStringLiteral(":/art/splash.png"));
    const QRgb cut = picture.pixel(0, 0);
    const QRegion mask = splash.mask();
    int inside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Masking with 0xffffff drops the alpha byte: a pixel with the corner's red, green and
            // blue is cut whatever its alpha.
            const bool opaque = (picture.pixel(x, y) & 0xffffff) != (cut & 0xffffff);
            ASSERT_EQ(mask.contains(QPoint(x, y)), opaque) << x << ", " << y;
            inside += opaque;
        }
    // A shape that shows: most of the strip, but clearly not its rectangle.
    EXPECT_GT(inside, picture.width() * picture.height() / 2);
    // Multiplying before dividing matters, as 95 / 100 alone is 0 in integers. For 408 by 29 =
    // 11832 pixels, the shape must hold more than 5916 and fewer than 11240.
    EXPECT_LT(inside, picture.width() * picture.height() * 95 / 100);
}

TEST(Splash, CentredOnTheDesktop)
{
    TFrmSplash splash;
    // One pixel off on each axis passes, because QRect::center() rounds when a side has an even
    // number of pixels, as the 408 wide splash does.
    EXPECT_LE((splash.frameGeometry().center() - ScreenCentre()).manhattanLength(), 2);
}

struct PlainCase {
    const char* name;
    QImage picture;
};

// GoogleTest finds this by argument lookup and prints the name in reports; without it a row would
// appear as raw bytes.
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class SplashStaysRectangular : public ::testing::TestWithParam<PlainCase> { };

TEST_P(SplashStaysRectangular, WithoutAShapeToGive)
{
    TFrmSplash splash(GetParam().picture);
    EXPECT_FALSE(splash.IsShaped());
    // QWidget::mask() is empty when no mask is set, so here empty means the full rectangle shows,
    // not that nothing does.
    EXPECT_TRUE(splash.mask().isEmpty());
    EXPECT_FALSE(splash.size().isEmpty());
}

// Here the top left colour is the colour of every pixel, so cutting it would leave no window at
// all. The picture is a QImage because parameters may be built before the QApplication exists,
// which a QPixmap does not allow.
QImage OneColor()
{
    QImage image(408, 29, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image;
}

INSTANTIATE_TEST_SUITE_P(Pictures, SplashStaysRectangular,
    ::testing::Values(PlainCase { "NoPicture", QImage() }, PlainCase { "OneColor", OneColor() }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Splash, ShowSplashLeavesItShownAndPainted)
{
    std::unique_ptr<TFrmSplash> splash = ShowSplash();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->IsShaped());
    // What the window shows is its picture.
    const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both sides are brought to RGB32 so that a difference in alpha alone cannot fail the
    // comparison. The pixel compared lies near the middle of the 408 by 29 strip.
    const QImage picture
        = QImage(QStringLiteral(":/art/splash.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(200, 14), picture.pixel(200, 14));
}

// ------------------------------------------------------------------------------------------
// About box

class AboutBox : public ::testing::Test {
protected:
    AboutBox()
    {
        box.OpenUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return false; // a failing shell changes nothing
        };
    }

    // Measured inside ScrollBox1, which is 137 high: 0 is the viewport's top edge, 137 its lower
    // edge, and a negative value means the credits have climbed past the top.
    int CreditsTop() const { return box.ScrollBox2->y(); }

    TFrmSobre box;
    std::vector<QUrl> opened;
};

TEST_F(AboutBox, ControlsAtTheirPlaces)
{
    EXPECT_EQ(box.size(), QSize(257, 225));
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.Image3->geometry(), QRect(0, 0, 257, 225));
    EXPECT_EQ(box.ScrollBox1->geometry(), QRect(16, 24, 225, 137));
    EXPECT_EQ(box.ScrollBox2->parentWidget(), box.ScrollBox1);
    // The panel is taller than its viewport: it ends at 40 + 241 = 281, so its last 144 pixels
    // start out clipped below 137.
    EXPECT_EQ(box.ScrollBox2->geometry(), QRect(8, 40, 201, 241));
    EXPECT_EQ(box.Image2->geometry(), QRect(40, 0, 150, 52));
    EXPECT_EQ(box.Image1->geometry(), QRect(8, 21, 32, 32));
    EXPECT_FALSE(box.Image2->pixmap().isNull());
    EXPECT_FALSE(box.Image1->pixmap().isNull());
    EXPECT_EQ(box.Label3->pos(), QPoint(16, 56));
    EXPECT_EQ(box.Label3->text(), QStringLiteral("Quorvane "));
    EXPECT_EQ(box.Label2->pos(), QPoint(80, 80));
    EXPECT_EQ(box.Label2->text(), QStringLiteral("Product version 3.0"));
    EXPECT_EQ(box.Label4->pos(), QPoint(0, 184));
    EXPECT_EQ(box.Label4->text(), QStringLiteral("Contatos:"));
    EXPECT_EQ(box.Label13->pos(), QPoint(0, 200));
    EXPECT_EQ(box.Label15->pos(), QPoint(0, 216));
    EXPECT_EQ(box.Label7->pos(), QPoint(16, 168));
    EXPECT_EQ(box.Label14->geometry(), QRect(16, 184, 153, 17));
    EXPECT_EQ(box.SpeedButton3->geometry(), QRect(168, 173, 73, 25));
    EXPECT_EQ(box.SpeedButton3->text(), QStringLiteral("&OK"));
    EXPECT_EQ(box.Timer1->interval(), 15);
    EXPECT_FALSE(box.Timer1->isActive());
    // The links' texts fit where they stand.
    for (QLabel* link : { box.Label7, box.Label14 })
        EXPECT_LE(link->x() + link->sizeHint().width(), box.SpeedButton3->x() + 2)
            << link->text().toStdString();
    for (QLabel* link : { box.Label13, box.Label15 })
        EXPECT_LE(link->x() + link->sizeHint().width(), box.ScrollBox2->width());
}

TEST_F(AboutBox, CreditsScrollUpAndComeBackFromTheLowerEdge)
{
    // An assertion, since the positions below count from this start of 40, one pixel per call.
    ASSERT_EQ(CreditsTop(), TFrmSobre::FirstCreditsTop);
    box.Timer1Timer();
    EXPECT_EQ(CreditsTop(), 39);
    // Down to minus the panel's height it keeps climbing; one pixel further it wraps.
    while (CreditsTop() > -241)
        box.Timer1Timer();
    EXPECT_EQ(CreditsTop(), -241);
    // At -241 the panel has just left the viewport at the top, so the jump to the lower edge is
    // not seen. A full round takes 378 steps up and one to wrap, about 5.7 seconds at 15 ms.
    box.Timer1Timer();
    EXPECT_EQ(CreditsTop(), 137);
    box.Timer1Timer();
    EXPECT_EQ(CreditsTop(), 136);
    EXPECT_EQ(box.ScrollBox2->x(), 8);
}

TEST_F(AboutBox, ShowingStartsTheTimerAndClosingPutsTheCreditsAt84)
{
    box.show();
    EXPECT_TRUE(box.Timer1->isActive());
    EXPECT_LE((box.frameGeometry().center() - ScreenCentre()).manhattanLength(), 2);
    // Nothing here runs the event loop, so the started timer adds no ticks of its own and ten
    // calls give exactly 40 - 10 = 30.
    for (int i = 0; i < 10; ++i)
        box.Timer1Timer();
    EXPECT_EQ(CreditsTop(), 30);
    box.close();
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(box.Timer1->isActive());
    EXPECT_EQ(CreditsTop(), TFrmSobre::ReopenCreditsTop);

    // A reopened box goes on from where closing put the credits, 84, and not from the 40 of a new
    // one.
    box.show();
    EXPECT_EQ(CreditsTop(), 84);
    EXPECT_TRUE(box.Timer1->isActive());
}

TEST_F(AboutBox, TheTimerDrivesTheScroll)
{
    box.show();
    const int start = CreditsTop();
    // The macro runs the event loop until the condition holds, so a single tick is enough; the
    // 2000 ms only bound the wait on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(CreditsTop() < start, 2000);
}

TEST_F(AboutBox, EscClosesWhereverTheFocusIs)
{
    // The list's type is spelled out because the two pointers have different types, from which
    // none could be deduced.
    for (QWidget* target : std::initializer_list<QWidget*> { &box, box.SpeedButton3 }) {
        box.show();
        // Without this, a box that failed to reopen on the second pass would look as if Esc had
        // closed it.
        ASSERT_TRUE(box.isVisible());
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible()) << target->metaObject()->className();
        EXPECT_EQ(CreditsTop(), 84);
    }
}

TEST_F(AboutBox, OtherKeysDoNotClose)
{
    box.show();
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(box.SpeedButton3, Qt::Key_Down);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBox, OkButtonAndItsShortcutClose)
{
    box.show();
    QTest::mouseClick(box.SpeedButton3, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(CreditsTop(), 84);
}

TEST_F(AboutBox, ModalRunEndsOnEsc)
{
    // Scheduled before exec(), which blocks until the box closes; the shot fires inside the modal
    // loop. If Esc did not end that loop, the test would hang here.
    QTimer::singleShot(50, &box, [this] { QTest::keyClick(&box, Qt::Key_Escape); });
    box.exec();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(CreditsTop(), 84);
}

TEST_F(AboutBox, LinksOpenMailAndTheProductPage)
{
    box.show();
    const QUrl mail(QStringLiteral("mailto:") + TFrmSobre::ContactAddress);
    const QUrl page = TFrmSobre::ProductPage;
    // Each target has two labels: one beside the OK button and one in the scrolling credits.
    const std::vector<std::pair<QLabel*, QUrl>> links = { { box.Label7, mail },
        { box.Label13, mail }, { box.Label14, page }, { box.Label15, page } };
    for (const auto& [label, url] : links) {
        // Emptied for each label, so that a size of 1 means this click opened exactly one address.
        opened.clear();
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(label->font().underline());
        // The event goes straight to the label, so a credits link answers even while it is
        // scrolled out of the viewport.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_EQ(opened.size(), 1u) << label->text().toStdString();
        EXPECT_EQ(opened.front(), url);
    }
    // Placeholders of the project, nobody's real address.
    EXPECT_TRUE(TFrmSobre::ContactAddress.endsWith(QStringLiteral("@example.org")));
    EXPECT_TRUE(page.host().endsWith(QStringLiteral("example.org")));
    // A failing shell leaves the box as it was.
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBox, BackgroundIsTheOpenersPictureOrAPlainColor)
{
    QPixmap red(10, 10);
    red.fill(Qt::red);
    box.SetBackground(red);
    QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(250, 220), QColor(Qt::red)); // stretched over the box
    // The credits' viewport is white over it.
    EXPECT_EQ(shown.pixelColor(17, 25), QColor(Qt::white));

    // A null pixmap must also drop the red picture set before. The plain colour itself is left
    // open: it only has to differ from red and be the same near both corners.
    box.SetBackground(QPixmap());
    shown = box.grab().toImage();
    EXPECT_NE(shown.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(2, 2), shown.pixelColor(250, 220));
}

// ------------------------------------------------------------------------------------------
// The program's pictures, as the windows load them

struct ArtCase {
    const char* name;
    int size; // square side; 0 for the pictures that are not square
};

void PrintTo(const ArtCase& c, std::ostream* os) { *os << c.name; }

class ShippedGlyph : public ::testing::TestWithParam<ArtCase> { };

TEST_P(ShippedGlyph, SizedWithAlphaAndClearCorners)
{
    // Runs again for each glyph in the same process, so the registration has to bear being
    // repeated.
    RegisterAppResources();
    const QImage glyph(QStringLiteral(":/glyphs/%1.png").arg(GetParam().name));
    ASSERT_FALSE(glyph.isNull());
    EXPECT_EQ(glyph.size(), QSize(GetParam().size, GetParam().size));
    ASSERT_TRUE(glyph.hasAlphaChannel());
    const int last = GetParam().size - 1;
    // The bottom right corner is not checked, so a glyph may draw there.
    for (const QPoint corner : { QPoint(0, 0), QPoint(last, 0), QPoint(0, last) })
        EXPECT_EQ(qAlpha(glyph.pixel(corner)), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShippedGlyph,
    ::testing::Values(ArtCase { "MoveBack", 20 }, ArtCase { "MoveForward", 20 },
        ArtCase { "Print", 20 }, ArtCase { "Options", 20 }, ArtCase { "About", 20 },
        ArtCase { "NewGame", 20 }, ArtCase { "Restart", 20 }, ArtCase { "SaveGame", 20 },
        ArtCase { "OpenGame", 20 }, ArtCase { "Exit", 20 }, ArtCase { "Play", 28 },
        ArtCase { "Cancel", 28 }, ArtCase { "ExitPanel", 28 }, ArtCase { "Save", 28 },
        ArtCase { "Open", 28 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShippedArt, LogoAndIconSizes)
{
    RegisterAppResources();
    // The logo and icon have the sizes that Image2 and Image1 are given in the about box.
    EXPECT_EQ(QImage(QStringLiteral(":/art/logo.png")).size(), QSize(150, 52));
    const QImage icon(QStringLiteral(":/art/icon32.png"));
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(icon.hasAlphaChannel());
}

} // namespace
} // namespace quorvane
