// Why a position cannot be set up on the board, in the player's words and language.
#pragma once

#include "chess/Fen.h"

#include <QString>

namespace quorvane {

// The reason of a refused position as a clause to follow "cannot be set up: " or "cannot be
// opened: " (no capital, no full stop), translated; the position is the one refused. Errors in
// the text of a FEN are the reader's own reasons, translated as the rules library words them.
QString PositionProblemText(const FenError& error, const FenPosition& position);

} // namespace quorvane
