// An index of a PGN collection: where each game stands in the text and its seven roster tags,
// found in one pass without reading a single move, so that a file of thousands of games can be
// listed at once and a game's moves read (ReadPgn) only when it is chosen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct PgnIndexEntry {
    // The game's bytes in the text: from its first item (a tag, a comment or a move) up to and
    // with its result, or up to the next game's tags. ReadPgn of that slice reads this game.
    size_t Offset = 0;
    size_t Length = 0;
    // The seven roster tags as written (escapes undone), empty when missing. Result is the
    // Result tag, else the result that ends the moves, else "*".
    std::string Event, Site, Date, Round, White, Black, Result;
};

// The games of a PGN text in their order. Games are told apart as the reader tells them: a game
// ends with its result ("1-0", "0-1", "1/2-1/2", "*", also glued to the last move), or where tags
// follow its moves; a game's tags may be missing. Comments ("{...}", ";" to the end of the line),
// variations and "%" lines are passed over whole, so brackets and results inside them end no
// game. A byte-order mark at the start and CR line ends are taken as they come. Text after the
// last result that holds no tag and no move is no game; a last game cut short (in a tag, a
// comment, mid-moves) is listed as far as it goes, and the reader says what is wrong with it
// when it is chosen. Any thread may call it.
std::vector<PgnIndexEntry> IndexPgn(std::string_view text);

// The slice of the text that holds the game.
inline std::string_view GameText(std::string_view text, const PgnIndexEntry& game)
{
    return text.substr(game.Offset, game.Length);
}

} // namespace quorvane
