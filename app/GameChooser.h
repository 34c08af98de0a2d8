// TGameChooser: the dialog a file of several games opens. One line per game with White, Black,
// the result, the date and the event; a filter box above the list keeps the lines that hold its
// text (in any column, any case). The first game is chosen at first; the arrow and page keys
// move through the list also from the filter box, Return or a double click opens the chosen
// game, Escape or Cancel opens none.
//
// A framed dialog in the window's look (the frame picture behind it). The list reads the
// collection's index as it is drawn, so ten thousand games show at once. Window thread only.
#pragma once

#include "chess/PgnIndex.h"
#include "frame/FramedDialog.h"
#include <QCoreApplication>

#include <vector>

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QToolButton;
class QTreeView;

namespace quorvane {

class TCaptionPlate;
class TFramePicture;
class TGameListModel;

class TGameChooser : public TFramedDialog {
    // Its texts are looked up under the class's own name, as the translation files hold them.
    Q_DECLARE_TR_FUNCTIONS(quorvane::TGameChooser)

public:
    // games: the collection's index (not owned: it must outlive the dialog); fileName names the
    // file in the dialog's caption.
    TGameChooser(const std::vector<PgnIndexEntry>& games, const QString& fileName,
        QWidget* parent = nullptr);

    // The game chosen now: its index in the collection, -1 when the filter leaves no line.
    int ChosenGame() const;
    // The lines the filter leaves, in the collection's order.
    int ShownGames() const;

    QLineEdit* FilterBox = nullptr;
    QTreeView* GameList = nullptr;
    QToolButton* OpenButton = nullptr;
    QToolButton* CancelButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FilterChanged(const QString& text);
    void ChooseFirstShown();

    TFramePicture* FBackground = nullptr;
    TCaptionPlate* FPlate = nullptr;
    QLabel* FCaption = nullptr;
    TGameListModel* FModel = nullptr;
    QSortFilterProxyModel* FFilter = nullptr;
};

} // namespace quorvane
