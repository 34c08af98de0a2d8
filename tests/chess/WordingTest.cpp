// The rules' refusals as sentences with parts: each template goes through the translation it is
// given, whole, the parts put in where the translation places them; in English they read as the
// refusal's message.
#include "chess/Fen.h"
#include "chess/Pgn.h"
#include "chess/San.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Marks every template: "<" + template + ">", so the nesting shows which sentence holds which.
std::string Marked(const TWording& w)
{
    // The function is called once for each template, nested ones included, while plain parts such
    // as squares go in unmarked. "Nb1d2" in the start position gives three pairs of brackets: the
    // quoted move, the sentence inside it and the word "knight".
    return Worded(w, [](const char* text) { return "<" + std::string(text) + ">"; });
}

struct RefusalCase {
    const char* Name;
    const char* Kind; // "fen", "san" (in the start position) or "pgn"
    const char* Text;
    const char* Marked;
    // Left out by every row but the last, which needs three queens on the board.
    const char* Fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"; // for "san"
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Name; }

class Refusal : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(Refusal, IsTranslatedSentenceBySentenceAndReadsAsItsMessage)
{
    const RefusalCase& c = GetParam();
    const std::string kind = c.Kind;
    std::string message;
    TWording why;
    if (kind == "fen") {
        FenPosition position;
        auto error = ParseFen(c.Text, position);
        // Runs only on a position that could be read. This is how the KingCount row is refused:
        // its text is well formed, but the position lacks a black king.
        if (!error) error = CheckGameFen(position);
        ASSERT_TRUE(error);
        message = error->Message;
        why = error->Why;
    } else {
        // Both notation readers return the same error type, so one variable serves them. Any kind
        // other than "fen" and "san" is read as PGN.
        std::optional<NotationError> error;
        if (kind == "san") {
            FenPosition start;
            ASSERT_FALSE(ParseFen(c.Fen, start));
            SanMove move;
            error = ReadSan(start, c.Text, move);
        } else {
            PgnGame game;
            error = ReadPgn(c.Text, game);
        }
        ASSERT_TRUE(error);
        message = error->Message;
        why = error->Why;
    }
    // The stored message and the sentence built from its parts have to agree word for word, so
    // neither can be changed alone.
    EXPECT_EQ(English(why), message);
    EXPECT_EQ(Marked(why), c.Marked);
}

// In the last row the queens on a3, a1 and c1 can all go to b2. Rank 3 is enough to tell the first
// and file c the last, but the one on a1 shares its file with a3 and its rank with c1, so it needs
// the whole square: Q3b2, Qa1b2 or Qcb2. The list is nested, a pair inside "or", so each joining
// word is a template of its own.
INSTANTIATE_TEST_SUITE_P(Rules, Refusal,
    ::testing::Values(
        RefusalCase { "FenRank", "fen", "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
            "<rank 7 is not 8 squares>" },
        RefusalCase {
            "FenCastling", "fen", "4k3/8/8/8/8/8/8/4K3 w XY - 0 1", "<bad castling field 'XY'>" },
        RefusalCase { "KingCount", "fen", "8/8/8/8/8/8/8/4K3 w - - 0 1",
            "<White has 1 kings and Black 0; a game needs exactly one king a side>" },
        RefusalCase { "SanPieceCannotGo", "san", "Nb1d2",
            "<\"Nb1d2\": <the <knight> on b1 cannot go to d2>>" },
        RefusalCase { "SanWrongSide", "san", "e5",
            "<\"e5\": <that is a move for Black, but it is White's turn>>" },
        RefusalCase { "SanNotAMove", "san", "N", "<\"N\": <not a move>>" },
        RefusalCase { "PgnBlacksMove", "pgn", "1. e4 Ke3",
            "<move 1... <\"Ke3\": <no black <king> can go to e3 here>>>" },
        RefusalCase { "PgnFenTag", "pgn", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n*",
            "<FEN tag: <White has 0 kings and Black 0; a game needs exactly one king a side>>" },
        RefusalCase { "SanThreeFit", "san", "Qb2",
            "<\"Qb2\": <more than one move fits; write <<Q3b2, Qa1b2> or Qcb2>>>",
            "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1" }),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

TEST(Wording, ATranslationMayReorderThePartsAndAPartIsNeverReadForPlaceholders)
{
    // The first part is itself a wording and gets translated; the other two are plain text. The
    // second looks just like a placeholder on purpose.
    const TWording w = Wording("the %1 on %2 cannot go to %3",
        { Wording("knight"), std::string("%2"), std::string("d2") });
    const auto german = [](const char* text) -> std::string {
        const std::string t = text;
        if (t == "knight") return "Springer";
        if (t == "the %1 on %2 cannot go to %3") return "%3: nicht für den %1 auf %2";
        // A template without a translation comes back unchanged and so reads in English.
        return t;
    };
    // %3 comes first and becomes d2, %1 becomes the translated Springer, and %2 is filled with the
    // literal text "%2", which has to stay as it is.
    EXPECT_EQ(Worded(w, german), "d2: nicht für den Springer auf %2");
    EXPECT_EQ(English(w), "the knight on %2 cannot go to d2");
}
