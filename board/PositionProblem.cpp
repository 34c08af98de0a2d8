/*
 * Turns a refused position's error into one translated clause: the kind of problem picks the text,
 * the error's counts or square fill its gaps, and the position tells which colour to name.
 */
#include "board/PositionProblem.h"

#include "board/RulesText.h"

#include <QCoreApplication>

namespace quorvane {

QString PositionProblemText(const FenError& error, const FenPosition& position)
{
    // Each text in a translate call of its own, context and text written out, where the
    // translation tools find them.
    switch (error.Problem) {
    case FenProblem::KingCount:
        // Each arg call fills the lowest marker left, so the white count must come first.
        return QCoreApplication::translate("PositionProblem",
            "a game needs one white king and one black king, and this position has %1 white and "
            "%2 black kings")
            .arg(error.WhiteKings)
            .arg(error.BlackKings);
    case FenProblem::PawnOnEndRank: {
        const QString square = QString::fromStdString(SquareName(error.At));
        // The index is one less than Num; a Num of 0 would wrap to a huge index, fail the size
        // check below and end in the black pawn's text.
        const size_t at = size_t(Num(error.At) - 1);
        if (at < position.PositionText.size() && position.PositionText[at] == 'P')
            return QCoreApplication::translate("PositionProblem",
                "there is a white pawn on %1, and no pawn can stand on the first or the last rank")
                .arg(square);
        return QCoreApplication::translate("PositionProblem",
            "there is a black pawn on %1, and no pawn can stand on the first or the last rank")
            .arg(square);
    }
    case FenProblem::OpponentInCheck:
        if (position.WhiteToMove)
            return QCoreApplication::translate(
                "PositionProblem", "Black's king is in check, but it is White's turn to move");
        return QCoreApplication::translate(
            "PositionProblem", "White's king is in check, but it is Black's turn to move");
    // Leaves the switch for the wording carried in error.Why.
    case FenProblem::Unreadable:
        break;
    }
    return RulesText(error.Why);
}

} // namespace quorvane
