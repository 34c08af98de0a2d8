// The named colours and fonts of the frameless windows: the plain face shown where there is no
// background picture, the plate behind captions, the flat buttons' captions, the titles.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

namespace quorvane::look {

// The face of a window without a background picture, and of the main window's plain panels.
inline const QColor ButtonFace(212, 208, 200);
// The light, half-transparent plate behind captions and its faint edge.
inline const QColor PlateFill(255, 255, 255, 175);
inline const QColor PlateEdge(0, 0, 0, 90);
// A disabled flat button's caption: fainter than black, yet readable on the plate.
inline const QColor DisabledCaption(64, 64, 64);
inline const QColor TitleNavy(0, 0, 128);
inline const QColor Silver(192, 192, 192);
inline const QColor Grey(128, 128, 128);

// Font families, the first one installed wins.
inline const QStringList SerifFamilies = { QStringLiteral("Times New Roman"),
    QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") };
inline const QStringList DialogSansFamilies = { QStringLiteral("MS Sans Serif"),
    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
inline const QStringList CoordinateFamilies
    = { QStringLiteral("Arial"), QStringLiteral("Liberation Sans") };

// A font of the first installed of the families, of a size in pixels.
QFont PixelFont(const QStringList& families, int pixels);

// The game draws its own world: its windows, panels, dialogs, lists and message boxes keep one
// look under any desktop theme, light or dark.
//
// The palette of every window of the game: a light face with black text, every role of every
// colour group given, so that nothing of the desktop's colour scheme shows through.
QPalette GamePalette();
// The font of every text that has none of its own.
QFont GameFont();
// Gives the application the game's widget style, palette, font and icons in place of the
// desktop theme's. Called once, on the window thread, after the application object is made and
// before any window.
void UseGameLook();

} // namespace quorvane::look
