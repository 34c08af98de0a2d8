// The game's own look under a dark desktop theme: once the frame kit has given the application
// its look, every kind of control the game's windows hold has a light face and dark, readable
// text, in the font and the button order of the default theme. The desktop is played by the
// test: what a theme such as GNOME's Adwaita-dark gives the application (a dark palette, dark
// palettes for some classes of controls, a larger font, a style of its own) is put in place
// before the game's look. The real GTK theme needs a display: the end-to-end test runs it.
#include "frame/FrameLook.h"
#include "support/CaptionContrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quorvane::test {
namespace {

int Lightness(const QColor& c) { return qGray(c.rgb()); }

// The most common colour of a picture, a rim of 3 pixels left out: the control's face.
QRgb Face(const QImage& picture)
{
    const QImage image
        = picture.copy(picture.rect().adjusted(3, 3, -3, -3)).convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first;
}

class GameLook : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Adwaita-dark's colours: light grey text on dark grey faces.
        QPalette dark(QColor(50, 50, 50), QColor(50, 50, 50));
        for (QPalette::ColorRole text :
            { QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText })
            dark.setColor(text, QColor(240, 240, 240));
        dark.setColor(QPalette::Base, QColor(36, 36, 36));
        dark.setColor(QPalette::ToolTipBase, QColor(36, 36, 36));
        QApplication::setStyle(QStringLiteral("Windows"));
        QApplication::setPalette(dark);
        for (const char* kind : { "QComboBox", "QMessageBox", "QAbstractItemView", "QLineEdit" })
            QApplication::setPalette(dark, kind);
        QApplication::setFont(QFont(QStringLiteral("Sans"), 10));
        QApplication::setFont(QFont(QStringLiteral("Sans"), 12), "QMessageBox");
        look::UseGameLook();
    }
};

// Each kind of control the game's windows hold, made with a caption or a line of text.
struct ControlCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    QSize Size;
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.Name; }

template <typename W> std::unique_ptr<QWidget> Made(const std::function<void(W&)>& setUp)
{
    auto w = std::make_unique<W>();
    setUp(*w);
    return w;
}

const ControlCase Controls[] = {
    { "Label",
        [] {
            return Made<QLabel>([](QLabel& l) {
                l.setText(QStringLiteral("Brancas"));
                l.setAutoFillBackground(true);
            });
        },
        { 120, 24 } },
    { "ComboBox",
        [] { return Made<QComboBox>([](QComboBox& c) { c.addItem(QStringLiteral("Computer")); }); },
        { 120, 24 } },
    { "ToolButton",
        [] { return Made<QToolButton>([](QToolButton& b) { b.setText(QStringLiteral("Play")); }); },
        { 120, 26 } },
    { "PushButton",
        [] { return Made<QPushButton>([](QPushButton& b) { b.setText(QStringLiteral("OK")); }); },
        { 120, 28 } },
    { "CheckBox",
        [] {
            return Made<QCheckBox>([](QCheckBox& c) {
                c.setText(QStringLiteral("Gridlines"));
                c.setAutoFillBackground(true);
            });
        },
        { 120, 24 } },
    { "GroupBox",
        [] {
            return Made<QGroupBox>([](QGroupBox& g) {
                g.setTitle(QStringLiteral("Level"));
                g.setAutoFillBackground(true);
            });
        },
        { 120, 40 } },
    { "ListWidget",
        [] {
            return Made<QListWidget>(
                [](QListWidget& l) { l.addItem(QStringLiteral("1. E2-E4      E7-E5")); });
        },
        { 160, 60 } },
    { "LineEdit",
        [] { return Made<QLineEdit>([](QLineEdit& e) { e.setText(QStringLiteral("My game")); }); },
        { 160, 24 } },
    { "TextBrowser",
        [] {
            return Made<QTextBrowser>(
                [](QTextBrowser& t) { t.setPlainText(QStringLiteral("How to play")); });
        },
        { 160, 60 } },
    { "MessageBox",
        [] {
            return Made<QMessageBox>([](QMessageBox& m) {
                m.setText(QStringLiteral("The position could not be read."));
            });
        },
        { 0, 0 } },
};

class EveryControl : public GameLook, public ::testing::WithParamInterface<ControlCase> { };

TEST_P(EveryControl, HasALightFaceAndReadableText)
{
    const std::unique_ptr<QWidget> w = GetParam().Make();
    if (GetParam().Size.isEmpty())
        w->adjustSize();
    else
        w->resize(GetParam().Size);
    const QImage picture = w->grab().toImage();
    EXPECT_GT(Lightness(QColor(Face(picture))), 200);
    EXPECT_GT(CaptionContrast(picture), 7.0);
    // The text without a font of its own: the default theme's 9 points (12 pixels).
    EXPECT_EQ(QFontInfo(w->font()).pixelSize(), 12);
    EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::WindowText),
        look::GamePalette().color(QPalette::Disabled, QPalette::WindowText));
}

INSTANTIATE_TEST_SUITE_P(FrameKit, EveryControl, ::testing::ValuesIn(Controls),
    [](const auto& info) { return std::string(info.param.Name); });

// The application's palette, in the active and the inactive window alike: each face light and
// the text on it readable; the desktop's dark colours show nowhere.
TEST_F(GameLook, EveryFaceLightAndItsTextReadable)
{
    const struct {
        QPalette::ColorRole Face, Text;
        double Contrast;
    } pairs[] = {
        { QPalette::Window, QPalette::WindowText, 7 },
        { QPalette::Button, QPalette::ButtonText, 7 },
        { QPalette::Base, QPalette::Text, 7 },
        { QPalette::AlternateBase, QPalette::Text, 7 },
        { QPalette::ToolTipBase, QPalette::ToolTipText, 7 },
        { QPalette::Highlight, QPalette::HighlightedText, 3 },
    };
    const QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        for (const auto& pair : pairs) {
            const QColor face = palette.color(group, pair.Face);
            const QColor text = palette.color(group, pair.Text);
            SCOPED_TRACE(testing::Message() << "group " << group << ", face role " << pair.Face);
            if (pair.Face != QPalette::Highlight) {
                EXPECT_GT(Lightness(face), 200);
            }
            EXPECT_GT(ContrastRatio(face.rgb(), text.rgb()), pair.Contrast);
        }
    }
    // A disabled caption stays fainter than an enabled one, on the same face.
    EXPECT_GT(Lightness(palette.color(QPalette::Disabled, QPalette::ButtonText)),
        Lightness(palette.color(QPalette::Active, QPalette::ButtonText)));
}

} // namespace
} // namespace quorvane::test
