/*
 * Paints the background picture and a border, then lets QMenu draw the entries on top. This works
 * because the constructor makes the palette's fill colours transparent in every state.
 */
#include "frame/FramedMenu.h"

#include "frame/FrameLook.h"

#include <QPainter>
#include <QPalette>

namespace quorvane {

TFramedMenu::TFramedMenu(QWidget* parent)
    : QMenu(parent)
{
    QFont font = look::PixelFont({ QStringLiteral("DejaVu Sans") }, 11);
    font.setBold(true);
    setFont(font);
    QPalette palette = look::GamePalette();
    // The style fills its panel with the window colour: clear, so that the picture shows.
    for (QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Window, Qt::transparent);
        palette.setColor(group, QPalette::Base, Qt::transparent);
        palette.setColor(group, QPalette::Button, Qt::transparent);
        palette.setColor(group, QPalette::Highlight, look::PlateFill);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
        const QColor caption = group == QPalette::Disabled ? look::Grey : QColor(Qt::white);
        for (QPalette::ColorRole role :
            { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
            palette.setColor(group, role, caption);
    }
    // Comes after the loop, which made this colour black for all groups: a disabled entry stays
    // greyed when highlighted.
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, look::DisabledCaption);
    setPalette(palette);
}

void TFramedMenu::SetBackground(const QPixmap& picture)
{
    FBackground = picture;
    update();
}

void TFramedMenu::paintEvent(QPaintEvent* event)
{
    {
        // The inner block destroys this painter before QMenu::paintEvent opens its own, as a
        // widget takes one painter at a time.
        QPainter p(this);
        if (FBackground.isNull())
            p.fillRect(rect(), look::TitleNavy);
        else
            p.drawPixmap(rect(), FBackground);
        p.setPen(look::PlateEdge);
        // drawRect's outline reaches one pixel past the given size, so a menu 100 wide needs 99
        // here.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QMenu::paintEvent(event);
}

} // namespace quorvane
