// What the frameless windows share: centring on the screen, the plate behind captions, flat
// buttons, and TFramedDialog, a frameless modal dialog with a stretched background picture and
// an error message of its own. Window thread only.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

namespace quorvane {

class TFramePicture;

// Puts a top-level window in the middle of the primary screen's available area (nothing
// happens without a screen).
void CentreOnScreen(QWidget* window);

// A light, half-transparent plate with rounded corners behind a row of captions or buttons:
// their black text stays readable on the dark backgrounds as on the light ones. It lets the
// mouse through.
class TCaptionPlate : public QWidget {
public:
    explicit TCaptionPlate(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shows a message box modally over the parent (or alone, without one), with an OK button whose
// caption is the game's own, not the desktop theme's (GNOME's has a mnemonic).
void ShowMessage(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// Asks for a line of text in a modal query over the parent, the initial text given: the text
// entered, or nothing when the query is cancelled. Its OK and Cancel captions are the game's own.
std::optional<QString> AskText(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& initial);

// Makes a tool button flat with a bold caption of the button's font; a disabled caption is
// grey, not black. A glyph (a picture's resource path) stands beside the caption, at 20 x 20.
void MakeFlatButton(QToolButton* button, const QString& glyph = {});

// A frameless modal dialog, centred on the screen each time it appears, its face the plain
// colour where its stretched background picture leaves it uncovered.
class TFramedDialog : public QDialog {
public:
    // The picture behind the dialog, stretched over the background widget; a null picture
    // leaves the plain colour. The opener passes the main window's current background before
    // each showing.
    void SetBackground(const QPixmap& picture);

    // Shows an error message over the dialog. Tests put a recorder here.
    std::function<void(const QString& message)> ShowError;

protected:
    explicit TFramedDialog(QWidget* parent);

    // The widget that shows the background picture (the dialog's, not owned by the caller);
    // given once, after the dialog's controls exist. It starts with no picture.
    void UseBackground(TFramePicture* picture);

    // The button Return and Enter press, as a dialog's default button (not owned; none at
    // first). A flat button that has the keyboard focus takes Return for itself instead. A
    // disabled button is not pressed.
    void SetReturnButton(QToolButton* button);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFramePicture* FBackground = nullptr;
    QToolButton* FReturnButton = nullptr;
};

} // namespace quorvane
