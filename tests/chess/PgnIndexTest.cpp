// The index of a PGN collection: awkward collections split into the games the reader reads,
// with their roster tags, and a written collection indexed back.
#include "chess/PgnIndex.h"
#include "chess/Pgn.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// What the index says of a game, and how many moves the reader reads from its slice (-1: the
// reader refuses the slice).
struct Listed {
    // An absent tag is listed as empty text, so { "X", "", "0-1", "", 1 } is a game with only a
    // White tag that Black won. A game whose moves have no result after them is listed as "*".
    std::string White, Black, Result, Event;
    // Counted in half-moves along the main line: "1. e4 e5 2. Nf3" is 3, and moves inside
    // variations add nothing.
    int Moves;
};

struct CollectionCase {
    const char* Name;
    std::string Text;
    std::vector<Listed> Games;
};

void PrintTo(const CollectionCase& c, std::ostream* os) { *os << c.Name; }

// Puts a carriage return before every line feed. The input must have bare line feeds, since one
// that is already "\r\n" would come out as "\r\r\n".
std::string Crlf(std::string text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The first game holds three false endings: 1-0 in a brace comment, 0-1 in a nested variation and
// 0-1 in a line comment. It ends only at the "*" on its own line, which leaves e4, e5 and Nf3 as
// its 3 moves. The second game has no Event or Result tag, so its result has to come from the move
// text.
const std::string Brackets = "[Event \"Club\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n"
                             "1. e4 {a [bracket], a ] and 1-0 inside} e5 (1... c5 {[x]} 2. Nf3 "
                             "(2. c3 0-1)) 2. Nf3 ; [not a tag] 0-1\n*\n\n"
                             "[White \"C\"]\n[Black \"D\"]\n\n1. d4 d5 1/2-1/2\n";

// Has to stay below Brackets: objects in one file are initialised in the order they are defined,
// and both first rows copy that text while this array is built.
const CollectionCase Collections[] = {
    { "CommentsAndVariationsWithBracketsAndResults", Brackets,
        { { "A", "B", "*", "Club", 3 }, { "C", "D", "1/2-1/2", "", 2 } } },
    { "CrlfLineEnds", Crlf(Brackets),
        { { "A", "B", "*", "Club", 3 }, { "C", "D", "1/2-1/2", "", 2 } } },
    { "EscapedQuotesAndBackslashesInTags",
        "[Event \"The \\\"Big\\\" Open [2]\"]\n[White \"O\\\\Neil\"]\n[Black \"Q \\\"R\\\"\"]\n\n"
        "1. e4 1-0\n\n[White \"X\"]\n\n1. c4 0-1\n",
        { { "O\\Neil", "Q \"R\"", "1-0", "The \"Big\" Open [2]", 1 }, { "X", "", "0-1", "", 1 } } },
    { "GamesWithoutTagsEndAtTheirResults", "1. e4 e5 1-0\n1. d4 0-1 1. c4 Nf6 2. g3 *\n",
        { { "", "", "1-0", "", 2 }, { "", "", "0-1", "", 1 }, { "", "", "*", "", 3 } } },
    { "TagsAfterMovesBeginTheNextGame", "[White \"A\"]\n1. e4 e5\n[White \"B\"]\n1. d4\n",
        { { "A", "", "*", "", 2 }, { "B", "", "*", "", 1 } } },
    { "ResultGluedToTheLastMove",
        "[White \"A\"]\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#1-0\n[White \"B\"]\n1. e4 "
        "\u00BD-\u00BD\n",
        { { "A", "", "1-0", "", 7 }, { "B", "", "1/2-1/2", "", 1 } } },
    { "ByteOrderMarkBeforeTheFirstGame",
        "\xEF\xBB\xBF[White \"A\"]\n\n1. e4 *\n\n[White \"B\"]\n\n1. d4 *\n",
        { { "A", "", "*", "", 1 }, { "B", "", "*", "", 1 } } },
    { "EscapeLinesCommentsAndStrayResultsBetweenGames",
        "[White \"A\"]\n1. e4 *\n%[White \"not a game\"]\n{between} 1-0 ; [x]\n"
        "[White \"B\"]\n1. d4 *\n   \n",
        { { "A", "", "*", "", 1 }, { "B", "", "*", "", 1 } } },
    { "LastGameCutShortInAComment",
        "[White \"A\"]\n1. e4 e5 *\n[White \"B\"]\n[Black \"C\"]\n1. d4 {cut",
        { { "A", "", "*", "", 2 }, { "B", "C", "*", "", -1 } } },
    { "LastGameCutShortInATag", "[White \"A\"]\n1. e4 e5 *\n[White \"B\"]\n[Black \"Ca",
        { { "A", "", "*", "", 2 }, { "B", "Ca", "*", "", -1 } } },
    { "LastGameCutShortInItsMoves", "[White \"A\"]\n1. e4 e5 *\n[White \"B\"]\n1. d4 d5 2. c",
        { { "A", "", "*", "", 2 }, { "B", "", "*", "", -1 } } },
    { "NothingButBlanksAndComments", "  \n{only a comment}\n; and a line\n", {} },
};

class PgnCollection : public ::testing::TestWithParam<CollectionCase> { };

TEST_P(PgnCollection, SplitsIntoTheGamesTheReaderReads)
{
    // The entries hold offsets into this very text, so the same string has to be given to GameText
    // further down.
    const std::string& text = GetParam().Text;
    const std::vector<PgnIndexEntry> index = IndexPgn(text);
    // Stops the test on a wrong count, because the loop uses the same position in both lists.
    ASSERT_EQ(index.size(), GetParam().Games.size());
    // One past the last byte of the previous slice. Later slices may start beyond it, as comments
    // and stray results between games belong to neither neighbour.
    size_t end = 0;
    for (size_t i = 0; i < index.size(); ++i) {
        const Listed& want = GetParam().Games[i];
        const PgnIndexEntry& got = index[i];
        SCOPED_TRACE("game " + std::to_string(i + 1));
        EXPECT_EQ(got.White, want.White);
        EXPECT_EQ(got.Black, want.Black);
        EXPECT_EQ(got.Result, want.Result);
        EXPECT_EQ(got.Event, want.Event);
        // The games follow each other without overlapping.
        EXPECT_GE(got.Offset, end);
        end = got.Offset + got.Length;
        EXPECT_LE(end, text.size());
        PgnGame game;
        const auto error = ReadPgn(std::string(GameText(text, got)), game);
        // A game cut short is still indexed with the tags it got as far as, even "Ca" from a tag
        // that was never closed, while the reader has to refuse its slice.
        if (want.Moves < 0) {
            EXPECT_TRUE(error) << "the cut game was read whole";
        } else {
            // The reader returns an error or nothing, so a true value means failure. The moves and
            // tags are looked at only once it is known that there was none.
            ASSERT_FALSE(error) << error->Message;
            EXPECT_EQ(int(game.Moves.size()), want.Moves);
            EXPECT_EQ(game.Tag("White"), want.White);
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique, which is why the Name fields are written without spaces.
INSTANTIATE_TEST_SUITE_P(PgnIndex, PgnCollection, ::testing::ValuesIn(Collections),
    [](const auto& info) { return std::string(info.param.Name); });

// Games written one after another are indexed back with their tags, each slice reading back the
// game written, whatever its tags hold.
TEST(PgnIndex, WrittenCollectionIsIndexedBack)
{
    std::string text;
    std::vector<PgnGame> written;
    // All but the first name hold characters that mean something in PGN: quotes, a backslash,
    // square brackets and braces. Each has to survive both writing and indexing.
    const char* const players[] = { "Anna", "Ben \"the rook\"", "C\\D", "[E]", "F {G}" };
    PgnGame base;
    ASSERT_FALSE(ReadPgn("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *", base));
    for (int i = 0; i < 5; ++i) {
        PgnGame g = base;
        // Keeps the first 1 to 5 of the six half-moves read above, so every game has a different
        // length and a slice taken from the wrong game would show.
        g.Moves.resize(size_t(1 + i));
        // Black runs through the players backwards: game 2 is Ben against "[E]", and in game 3
        // both sides are "C\D". The Annotator value puts a closing bracket inside a quoted tag.
        g.Tags = { { "Event", "Round robin" }, { "Date", "2026.01.0" + std::to_string(i + 1) },
            { "White", players[i] }, { "Black", players[4 - i] }, { "Annotator", "x]y" } };
        g.Result = i % 2 ? "1-0" : "1/2-1/2";
        text += WritePgn(g) + "\n";
        written.push_back(g);
    }
    const auto index = IndexPgn(text);
    ASSERT_EQ(index.size(), written.size());
    for (size_t i = 0; i < index.size(); ++i) {
        EXPECT_EQ(index[i].White, written[i].Tag("White"));
        EXPECT_EQ(index[i].Black, written[i].Tag("Black"));
        EXPECT_EQ(index[i].Date, written[i].Tag("Date"));
        // No Site was set above, so a question mark is expected in its place, not the empty text
        // expected for a missing Event in the collections above.
        EXPECT_EQ(index[i].Site, "?");
        EXPECT_EQ(index[i].Result, written[i].Result);
        PgnGame read;
        ASSERT_FALSE(ReadPgn(std::string(GameText(text, index[i])), read));
        EXPECT_EQ(read.Moves, written[i].Moves);
        EXPECT_EQ(read.Result, written[i].Result);
    }
}

} // namespace
