// TFrmSalvar: the save dialog. It lists the twenty slots of the saved-games file and saves the
// main board's position into the chosen one under a title the player types.
//
// Borderless, 217 x 297, centred on the screen, shown modally with exec(); it cannot be dragged.
// It reads the file afresh every time it is shown. Window thread only.
#pragma once

#include "frame/FramedDialog.h"
#include "savedgames/SavedGames.h"
#include "ui_SaveDialog.h"
#include <QCoreApplication>

#include <QPointer>

#include <functional>
#include <optional>

class QListWidget;

namespace quorvane {

class TChessBrd;

class TFrmSalvar : public TFramedDialog, public Ui::TFrmSalvar {
    // Its texts are looked up under the class's own name, as the translation files hold them.
    Q_DECLARE_TR_FUNCTIONS(quorvane::TFrmSalvar)

public:
    // mainBoard: the board whose position is saved (not owned; once the main window has deleted
    // it, saving does nothing).
    // savedGamesPath: the file; empty for the program's own saved-games file.
    explicit TFrmSalvar(
        TChessBrd* mainBoard, QWidget* parent = nullptr, QString savedGamesPath = {});

    // Fills the list: line n is slot n's title, "Empty" for a slot never used. Runs on every
    // showing.
    void FormShow();
    // Saves into the chosen slot (the Save button and a double click on a line). Nothing
    // happens when no line is chosen. The query proposes the line's title ("Game" + (line + 1)
    // for "Empty"); Cancel there keeps the dialog open and writes nothing. A title the file
    // cannot hold is refused with a message and the query comes back with the text kept. A
    // write error is shown and the dialog stays open.
    void SpeedButton1Click();
    // Closes the dialog.
    void SpeedButton2Click();

    // The whole game as PGN, kept with the slot beside its position (with the half-move the
    // main board shows). Without it only the position is saved.
    std::function<QString()> GameText;

    // The input query: the edited text, or nothing when cancelled. Tests put a script here.
    std::function<std::optional<QString>(
        const QString& caption, const QString& prompt, const QString& initial)>
        InputQuery;

    const TSavedGames& SavedGames() const { return FGames; }

    // The controls (image, ImageAreaMove, ListBox1, SpeedButton2, SpeedButton1) come from the
    // form.

    static constexpr int LineHeight = 15;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The main window owns it and may delete it before the dialog goes.
    QPointer<TChessBrd> FMainBoard;
    TSavedGames FGames;
};

} // namespace quorvane
