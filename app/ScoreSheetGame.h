// A game filled into a printed score sheet.
#pragma once

#include "services/ScoreSheet.h"

namespace quorvane {

struct PgnGame;

// The sheet of the game: its Event as the title ("Casual game" when it has none), White and Black
// as the tags name them (none for "?"), its date in the system's long date format (only the year,
// or the month and the year, when the rest is unknown), its result, and its moves in standard
// notation with their check and mate marks, numbered from the move and the side its start
// position gives.
TScoreSheet ScoreSheetOf(const PgnGame& game);

} // namespace quorvane
