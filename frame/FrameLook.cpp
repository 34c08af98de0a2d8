#include "frame/FrameLook.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace quorvane::look {

namespace {

// The palette's colours: the active and inactive groups share the first, the disabled group
// takes the second.
struct TRoleColours {
    QPalette::ColorRole Role;
    QRgb Normal;
    QRgb Disabled;
};

// clang-format off
constexpr TRoleColours PaletteColours[] = {
    { QPalette::WindowText,      0xff000000, 0xffbebebe },
    { QPalette::Button,          0xffefefef, 0xffefefef },
    { QPalette::Light,           0xffffffff, 0xffffffff },
    { QPalette::Midlight,        0xffcacaca, 0xffcacaca },
    { QPalette::Dark,            0xff9f9f9f, 0xffbebebe },
    { QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8 },
    { QPalette::Text,            0xff000000, 0xffbebebe },
    { QPalette::BrightText,      0xffffffff, 0xffffffff },
    { QPalette::ButtonText,      0xff000000, 0xffbebebe },
    { QPalette::Base,            0xffffffff, 0xffefefef },
    { QPalette::Window,          0xffefefef, 0xffefefef },
    { QPalette::Shadow,          0xff767676, 0xffb1b1b1 },
    { QPalette::Highlight,       0xff308cc6, 0xff919191 },
    { QPalette::HighlightedText, 0xffffffff, 0xffffffff },
    { QPalette::Link,            0xff0000ff, 0xff0000ff },
    { QPalette::LinkVisited,     0xffff00ff, 0xffff00ff },
    { QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7 },
    { QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc },
    { QPalette::ToolTipText,     0xff000000, 0xff000000 },
    { QPalette::PlaceholderText, 0x80000000, 0x80000000 },
};
// clang-format on

// The widget style the game is drawn in, with the one hint a desktop theme would otherwise
// decide: the order of a message box's buttons.
class TGameStyle : public QProxyStyle {
public:
    TGameStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* answer) const override
    {
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

QFont PixelFont(const QStringList& families, int pixels)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    return font;
}

QPalette GamePalette()
{
    // Built from black, not from the application's palette (which a default QPalette copies):
    // every colour below is set, none inherited.
    QPalette palette(Qt::black);
    for (const TRoleColours& c : PaletteColours) {
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
            palette.setColor(group, c.Role, QColor::fromRgba(c.Normal));
        palette.setColor(QPalette::Disabled, c.Role, QColor::fromRgba(c.Disabled));
    }
    return palette;
}

QFont GameFont() { return QFont(QStringLiteral("Sans Serif"), 9); }

void UseGameLook()
{
    // The style first: setting a style puts the palette back to the style's own.
    QApplication::setStyle(new TGameStyle);
    // Set without a class name, the palette and the font also replace those a desktop theme
    // gives to classes of widgets (its menus, message boxes, item views).
    QApplication::setPalette(GamePalette());
    QApplication::setFont(GameFont());
    // The message boxes' pictures from the plain icon theme, not from the desktop's.
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

} // namespace quorvane::look
