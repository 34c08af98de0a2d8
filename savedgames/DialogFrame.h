// What the save and open dialogs share: a frameless modal window centred on the screen, a
// background picture stretched behind everything (or a plain colour), flat buttons, the glyphs.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QListWidget;
class QToolButton;

namespace quorvane {

// A frameless modal dialog of a fixed size with a stretched background picture `image`.
class TSavedGameDialog : public QDialog {
public:
    // The plain colour shown when there is no background picture.
    static const QColor PlainColour;

    // The picture behind the dialog, stretched over `image`; a null picture leaves the plain
    // colour. The opener passes the main window's current background before each showing.
    void SetBackground(const QPixmap& picture);

    QLabel* image = nullptr;

protected:
    TSavedGameDialog(QWidget* parent, const QSize& size, const QRect& imageRect);

    // Centres the dialog on the screen's available area before it appears.
    void showEvent(QShowEvent* event) override;

    // A light, half-transparent plate behind a row of buttons: their black captions stay
    // readable on the dark skins as on the light ones. It lets the mouse through.
    void AddPlate(const QRect& r);
    // A flat button with a caption and, when named, a glyph ("Save", "Open").
    QToolButton* FlatButton(const QRect& r, const QString& caption, const QString& glyph = {});
};

// A font by family names, the first one installed wins, of a size in pixels.
QFont PixelFont(const QStringList& families, int pixels);

// Fills a list with lines of a fixed height; nothing is chosen afterwards.
void FillList(QListWidget* list, const QStringList& lines, int lineHeight);

// The row of the chosen line (current and selected), or -1.
int ChosenRow(const QListWidget* list);

} // namespace quorvane
