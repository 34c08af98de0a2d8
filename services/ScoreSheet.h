// A game as a printed score sheet shows it: its heading and its moves in standard notation. The
// window fills it in from its game; the print service lays it out on pages.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

struct TScoreSheet {
    QString Title; // the game's event; the window gives "Casual game" for a game without one
    QString White; // the players' names; empty when the game does not name them
    QString Black;
    QString Date; // as it is printed; empty when the game has none
    QString Result = QStringLiteral("*"); // "1-0", "0-1", "1/2-1/2" or "*"
    int FirstMoveNumber = 1; // the number of the game's first move
    bool BlackMovesFirst = false; // the game began with Black to move (set up from a position)
    QStringList Moves; // the half-moves in standard notation, in the order they were played
};

} // namespace quorvane
