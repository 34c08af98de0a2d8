// TFrmAbrir: the open dialog. It lists the titled slots of the saved-games file, previews the
// chosen one on a small board, opens it on the main board or deletes it.
//
// Borderless, 440 x 312, centred on the screen, shown modally with exec(); it can be dragged by
// nearly its whole area (the list and the buttons excepted; the preview board lets the mouse
// through to the dialog). It reads the file afresh every time it is shown. Window thread only.
#pragma once

#include "frame/FramedDialog.h"
#include "savedgames/SavedGames.h"
#include "ui_OpenDialog.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace quorvane {

class TChessBrd;
class TWindowDragArea;

class TFrmAbrir : public TFramedDialog, public Ui::TFrmAbrir {
    Q_DECLARE_TR_FUNCTIONS(TFrmAbrir)

public:
    // mainBoard: the board a game is opened on; mainMoveList: the main window's move list, cleared
    // when a game is opened (neither owned; once the main window has deleted the board, Open only
    // closes the dialog, and without the list nothing is cleared).
    // savedGamesPath: the file; empty for the program's own saved-games file.
    TFrmAbrir(TChessBrd* mainBoard, QListWidget* mainMoveList, QWidget* parent = nullptr,
        QString savedGamesPath = {});

    // Fills the list with the used slots' titles in slot order (empty titles left out) and
    // disables Open and Delete. Runs on every showing and after a delete.
    void FormShow();
    // Shows the chosen title's position on the preview board when there is one (the preview
    // keeps its last position otherwise) and enables Open and Delete. A position no game can
    // reach (not one king a side, a pawn on the first or last rank, Black in check with White to
    // move) is not shown: the preview keeps its position and the error says why, once for each
    // line chosen in a row.
    void ListBox1Click();
    // Opens the chosen game: a new game on the main board, then the saved position with the
    // castling rights whose king and rook stand at home, and the move list cleared; the dialog
    // closes, also when the title has no position. Nothing else changes: the computer is not
    // started. A slot whose whole game comes to its position is first offered to OpenWholeGame.
    // Nothing happens when no line is chosen. A position no game can reach is refused with the
    // error: the main board and the dialog stay as they are. The file is never changed by either.
    void SpeedButton1Click();
    // Closes the dialog.
    void SpeedButton2Click();
    // Deletes the first slot with the chosen title and the title's position, without asking,
    // and fills the list again (nothing chosen); the slot's game goes with it. A write error is
    // shown.
    void SpeedButton3Click();

    // Asked by Open when the chosen slot keeps a whole game that comes to its position: true
    // when the game has been set up on the main board (the dialog then only closes), false for
    // the position alone. Without it every slot opens as its position.
    std::function<bool(const TSlotGame&)> OpenWholeGame;

    const TSavedGames& SavedGames() const { return FGames; }

    // The controls (image, ListBox1, SpeedButton3, SpeedButton2, SpeedButton1) come from the
    // form; the preview board and the drag area are made in code.
    // The preview board: never takes the mouse, has no search thread.
    TChessBrd* ChessBrd1 = nullptr;
    TWindowDragArea* ImageAreaMove = nullptr;

    static constexpr int LineHeight = 13;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupPreviewBoard();
    // The chosen line's title, or nothing.
    std::optional<QString> ChosenTitle() const;
    // The chosen line's slot, or -1.
    int ChosenSlot() const;
    // Why the position saved under the title cannot be opened, or nothing when it can.
    static std::optional<QString> Refusal(const QString& title, const std::string& position);

    // The main window owns and may delete these before the dialog goes.
    QPointer<TChessBrd> FMainBoard;
    QPointer<QListWidget> FMainMoveList;
    TSavedGames FGames;
    // The slot of each line, as the list was last filled.
    std::vector<int> FLineSlots;
    // The line whose refusal the preview has just shown, so that choosing it again in a row
    // (a click after the selection) does not repeat it.
    std::optional<QString> FRefusedTitle;
};

} // namespace quorvane
