// The frame kit without any window of the game: a framed dialog of its own, its picture and
// face, centring, the link label's click, the flat button's captions and the caption plate.
#include "frame/FrameLook.h"
#include "frame/FramePicture.h"
#include "frame/FramedDialog.h"
#include "frame/LinkLabel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// A framed dialog as a form makes one: a picture over the whole dialog, a plate and a button.
class TSampleDialog : public TFramedDialog {
public:
    explicit TSampleDialog(bool withPicture)
        : TFramedDialog(nullptr)
    {
        setFixedSize(120, 80);
        if (withPicture) {
            Picture = new TFramePicture(this);
            Picture->setGeometry(0, 0, 120, 80);
            UseBackground(Picture);
        }
        Plate = new TCaptionPlate(this);
        Plate->setGeometry(10, 40, 100, 30);
        Button = new QToolButton(this);
        Button->setGeometry(20, 43, 80, 24);
        Button->setText(QStringLiteral("&Go"));
        MakeFlatButton(Button);
    }

    TFramePicture* Picture = nullptr;
    TCaptionPlate* Plate = nullptr;
    QToolButton* Button = nullptr;
};

QPixmap Filled(const QColor& color)
{
    QPixmap p(16, 12);
    p.fill(color);
    return p;
}

TEST(FramedDialog, FramelessModalWithThePlainFaceUntilAPictureIsGiven)
{
    TSampleDialog d(true);
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.grab().toImage().pixelColor(2, 2), look::ButtonFace);
    EXPECT_FALSE(d.Picture->isVisibleTo(&d));

    d.SetBackground(Filled(QColor(20, 90, 160)));
    EXPECT_TRUE(d.Picture->isVisibleTo(&d));
    const QImage shown = d.grab().toImage();
    // Stretched from 16 x 12 over the whole dialog.
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(20, 90, 160));
    EXPECT_EQ(shown.pixelColor(117, 2), QColor(20, 90, 160));

    d.SetBackground(QPixmap());
    EXPECT_FALSE(d.Picture->isVisibleTo(&d));
    EXPECT_EQ(d.grab().toImage().pixelColor(117, 2), look::ButtonFace);
}

TEST(FramedDialog, WithoutAPictureWidgetABackgroundIsIgnored)
{
    TSampleDialog d(false);
    d.SetBackground(Filled(Qt::red));
    EXPECT_EQ(d.grab().toImage().pixelColor(2, 2), look::ButtonFace);
}

// The picture and the plate never take the mouse: a press on them reaches the dialog (where a
// drag area may wait for it).
TEST(FramedDialog, PictureAndPlateLetTheMouseThrough)
{
    TSampleDialog d(true);
    d.SetBackground(Filled(Qt::red));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.childAt(5, 5), nullptr);
    EXPECT_EQ(d.childAt(12, 42), nullptr); // the plate, beside the button
    EXPECT_EQ(d.childAt(60, 55), d.Button);
}

TEST(FramedDialog, CentredOnTheScreenEveryTimeItIsShown)
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    TSampleDialog d(true);
    for (const QPoint& elsewhere : { QPoint(0, 0), QPoint(300, 7) }) {
        d.move(elsewhere);
        d.show();
        EXPECT_EQ(d.geometry().center(), desktop.center());
        d.hide();
    }
}

TEST(FramedDialog, TheErrorMessageGoesWhereItIsSent)
{
    TSampleDialog d(true);
    ASSERT_TRUE(d.ShowError); // a message box unless a test says otherwise
    QStringList shown;
    d.ShowError = [&](const QString& m) { shown << m; };
    d.ShowError(QStringLiteral("No room"));
    EXPECT_EQ(shown, QStringList { "No room" });
}

TEST(FlatButton, BoldFlatAndAFainterDisabledCaption)
{
    TSampleDialog d(true);
    EXPECT_TRUE(d.Button->autoRaise());
    EXPECT_TRUE(d.Button->font().bold());
    EXPECT_EQ(d.Button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(
        d.Button->palette().color(QPalette::Disabled, QPalette::ButtonText), look::DisabledCaption);

    QToolButton withGlyph;
    QPixmap glyph(20, 20);
    glyph.fill(Qt::green);
    const QString path = QDir::temp().filePath(QStringLiteral("quorvane-frame-glyph.png"));
    ASSERT_TRUE(glyph.save(path));
    MakeFlatButton(&withGlyph, path);
    EXPECT_EQ(withGlyph.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(withGlyph.iconSize(), QSize(20, 20));
    EXPECT_FALSE(withGlyph.icon().isNull());
    QFile::remove(path);
}

TEST(CaptionPlate, LightensWhatLiesBehindIt)
{
    QWidget back;
    back.resize(60, 40);
    back.setAutoFillBackground(true);
    QPalette black = back.palette();
    black.setColor(QPalette::Window, Qt::black);
    back.setPalette(black);
    auto* plate = new TCaptionPlate(&back);
    plate->setGeometry(0, 0, 60, 40);
    const QColor middle = back.grab().toImage().pixelColor(30, 20);
    // Two thirds of white over black.
    EXPECT_NEAR(middle.red(), 175, 2);
    EXPECT_EQ(middle.red(), middle.green());
    EXPECT_EQ(middle.red(), middle.blue());
}

// A click is a press and a release of the left button over the label.
TEST(LinkLabel, AnswersAClickReleasedOverIt)
{
    TLinkLabel label;
    label.setText(QStringLiteral("somewhere.example.org"));
    label.resize(150, 15);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    int clicks = 0;
    label.OnClick = [&] { ++clicks; };
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 7));
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 7));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 7)); // dragged off it
    EXPECT_EQ(clicks, 1);

    TLinkLabel silent; // nothing to call: a click does nothing
    silent.resize(50, 15);
    QTest::mouseClick(&silent, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace
} // namespace quorvane::test
