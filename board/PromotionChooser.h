// The promotion chooser: a small pop-up column of the four pieces a pawn may become (queen,
// rook, bishop, knight), in the mover's colours and the board's piece pictures, standing over
// the square the pawn goes to. Window thread only.
//
// A click on a piece, or its key (Q, R, B, N), chooses it; Return or Space the piece with the
// keyboard focus (the arrow keys move it, the queen has it first). Escape, a click outside and
// any other way the chooser is closed choose the queen. The choice is reported once, through
// OnChosen; the chooser then hides, and its owner deletes it (later: it may be inside one of
// the chooser's own events).
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

namespace quorvane {

// What the chooser looks like: the pictures of the four pieces (queen, rook, bishop, knight) in
// the mover's colours, the side of one cell (the board's square), and the board's square
// pictures or colours of the tiles behind the pieces.
struct TPromotionLook {
    std::array<QPixmap, 4> Pieces;
    int Cell = 40;
    QImage LightSquare; // drawn behind a piece when it has a picture
    QImage DarkSquare; // behind the piece under the mouse or with the keyboard focus
    QColor LightColor { 192, 192, 192 };
    QColor DarkColor { 128, 128, 128 };
    QColor Edge { 24, 24, 24 }; // the dark ground around and between the tiles
};

class TPromotionChooser : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TPromotionChooser)

public:
    // The pieces in the chooser's order, as promotion letters.
    static constexpr std::array<char, 4> Letters { 'q', 'r', 'b', 'n' };

    // A pop-up of parent's window, not shown yet. Open shows it.
    TPromotionChooser(QWidget* parent, const TPromotionLook& look);

    // The frame around the cells, in pixels.
    static constexpr int EdgeWidth = 2;

    // Shows the column with its first cell (the queen) at topLeft, in global coordinates, and
    // the others below it (downwards) or above it, and gives the queen the keyboard focus.
    void Open(QPoint topLeft, bool downwards);

    // Called once with the letter chosen ('q', 'r', 'b' or 'n').
    std::function<void(char letter)> OnChosen;
    // Closes the chooser without a choice: OnChosen is not called.
    void Dismiss();
    bool Done() const { return FDone; }

    // The button of a piece letter (either case); null for any other letter.
    QAbstractButton* Button(char letter) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(char letter);
    bool TakeKey(QKeyEvent* e);

    TPromotionLook FLook;
    std::array<QAbstractButton*, 4> FButtons {};
    bool FDone = false;
};

} // namespace quorvane
