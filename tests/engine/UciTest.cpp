// The UCI face, driven in-process one command at a time.
#include "EngineTestSupport.h"
#include "engine/UciEngine.h"

#include <sstream>

using namespace quorvane;
using namespace quorvane::test;

namespace {

class Uci : public ::testing::Test {
protected:
    std::ostringstream Out;
    TUciEngine Engine { Out };

    // Sends the commands, waits for any search, and returns the lines printed meanwhile.
    std::vector<std::string> Send(const std::vector<std::string>& commands)
    {
        Out.str("");
        for (const std::string& c : commands)
            Engine.Handle(c);
        Engine.WaitForSearch();
        std::vector<std::string> lines;
        std::istringstream in(Out.str());
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
    std::string Last(const std::vector<std::string>& commands)
    {
        const auto lines = Send(commands);
        return lines.empty() ? "" : lines.back();
    }
};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

} // namespace

TEST_F(Uci, Handshake)
{
    const auto lines = Send({ "uci", "isready" });
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "id name Quorvane");
    EXPECT_TRUE(StartsWith(lines[1], "id author "));
    EXPECT_EQ(lines[2], "option name Depth type spin default 5 min 1 max 8");
    EXPECT_EQ(lines[3], "uciok");
    EXPECT_EQ(lines[4], "readyok");
    EXPECT_TRUE(Send({ "", "   " }).empty());
}

TEST_F(Uci, PositionsAndMoves)
{
    Send({ "position startpos moves e2e4 e7e5 g1f3" });
    EXPECT_EQ(
        ToFen(Engine.Game()), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 1");
    Send({ "position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 moves b7b8n" });
    EXPECT_EQ(ToFen(Engine.Game()), "1N2k3/8/8/8/8/8/8/4K3 b - - 0 1");
    Send({ "position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 moves b7b8" });
    EXPECT_EQ(ToFen(Engine.Game()), "1Q2k3/8/8/8/8/8/8/4K3 b - - 0 1");
}

TEST_F(Uci, BadInputIsReportedAndChangesNothing)
{
    Send({ "position startpos moves e2e4" });
    const std::string before = ToFen(Engine.Game());
    struct Case {
        const char* Command;
        const char* Says;
    };
    const Case cases[] = {
        { "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
            "info string malformed FEN" },
        { "position fen 8/8/8/8/8/8/8/8 w KQkq e5", "info string malformed FEN" },
        { "position fen", "info string malformed FEN" },
        { "position", "info string position needs" },
        { "position startpos e2e4", "info string expected moves" },
        { "frobnicate", "info string unknown command: frobnicate" },
        { "go depth 0", "info string go depth" },
        { "go depth x", "info string go depth" },
        { "go perft", "info string go perft" },
        { "go perft 99", "info string go perft" },
        { "setoption name Depth value 9", "info string unsupported option" },
        { "setoption name Hash value 16", "info string unsupported option" },
        { "bench 0", "info string bench" },
    };
    for (const Case& c : cases) {
        const auto lines = Send({ c.Command });
        ASSERT_EQ(lines.size(), 1u) << c.Command;
        EXPECT_TRUE(StartsWith(lines[0], c.Says)) << c.Command << " -> " << lines[0];
        EXPECT_EQ(ToFen(Engine.Game()), before) << c.Command;
    }
}

TEST_F(Uci, ARefusedMoveEndsTheList)
{
    const auto lines = Send({ "position startpos moves e2e4 e7e5 e1e3 d2d4", "d" });
    EXPECT_EQ(lines[0], "info string move e1e3 refused; the rest of the list is ignored");
    EXPECT_EQ(
        ToFen(Engine.Game()), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 1");
    EXPECT_EQ(Last({ "position startpos moves e2e4 z9z9" }),
        "info string move z9z9 refused; the rest of the list is ignored");
}

TEST_F(Uci, SearchReportsIterationsAndTheBestMove)
{
    const auto lines = Send({ "position fen 7k/8/6K1/8/8/8/8/Q7 w - - 0 1", "go depth 2" });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(StartsWith(lines[0], "info depth 1 score mate 1 nodes ")) << lines[0];
    EXPECT_NE(lines[0].find(" time "), std::string::npos);
    EXPECT_NE(lines[0].find(" nps "), std::string::npos);
    EXPECT_NE(lines[0].find(" pv a1a8"), std::string::npos);
    EXPECT_EQ(lines[2], "bestmove a1a8");

    // The Depth option sets the depth of a plain "go".
    const auto byOption = Send({ "setoption name Depth value 3", "position startpos", "go" });
    ASSERT_EQ(byOption.size(), 4u);
    EXPECT_TRUE(StartsWith(byOption[2], "info depth 3 "));
    EXPECT_TRUE(StartsWith(byOption[3], "bestmove "));

    // A promotion is reported with its letter.
    EXPECT_EQ(
        Last({ "position fen 7k/P7/8/8/8/8/8/K7 w - - 0 1", "go depth 1" }), "bestmove a7a8q");
}

TEST_F(Uci, NoLegalMoveGivesTheNullMove)
{
    EXPECT_EQ(
        Last({ "position fen Q6k/8/6K1/8/8/8/8/8 b - - 0 1", "go depth 3" }), "bestmove 0000");
    EXPECT_EQ(Last({ "position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "go" }), "bestmove 0000");
}

TEST_F(Uci, PerftEvalLegalAndDisplay)
{
    auto lines = Send({ "position startpos", "go perft 3" });
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "a2a3: 380");
    EXPECT_EQ(lines.back(), "Nodes searched: 8902");

    lines = Send({ "position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "go perft 1" });
    EXPECT_EQ(lines[0], "b7b8n: 1");
    EXPECT_EQ(lines[3], "b7b8q: 1");

    EXPECT_EQ(Last({ "position startpos", "eval" }), "eval: 0");
    EXPECT_EQ(Last({ "position fen 4k3/8/8/8/8/8/4P3/4K3 b - - 0 1", "eval" }), "eval: -210");

    EXPECT_EQ(Last({ "position fen 4k3/1P6/8/8/8/8/8/7K w - - 0 1", "legal" }),
        "legal: b7b8 h1g2 h1h2 h1g1");

    lines = Send({ "position startpos moves e2e4", "d" });
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[1], " 8 r n b q k b n r 8");
    EXPECT_EQ(lines[5], " 4 . . . . P . . . 4");
    EXPECT_EQ(lines[10],
        "Position text: \"rnbqkbnrpppppppp                    P           PPPP PPPRNBQKBNR\"");
    EXPECT_EQ(lines[11], "Side to move: black");
    EXPECT_EQ(lines[12], "Castling: KQkq");
    EXPECT_EQ(lines[13], "En passant: e3");
}

TEST_F(Uci, BenchSignature)
{
    // The total node count of the fixed bench is the signature of the search: any change of
    // generation order, ordering scores, evaluation or search shows here.
    const auto lines = Send({ "bench 5" });
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Nodes searched: 3615060");
    EXPECT_TRUE(StartsWith(lines.back(), "Nodes/second: "));
}

TEST_F(Uci, NewGameForgetsThePreviousLine)
{
    Send({ "position startpos moves e2e4", "ucinewgame", "d" });
    EXPECT_EQ(Engine.Game().Position(), StartPositionText);
}

TEST_F(Uci, RandomInputNeverCrashesOrLeavesABrokenPosition)
{
    // Seeded garbage: known words in odd orders, odd numbers and stray bytes.
    const char* words[] = { "position", "startpos", "fen", "moves", "go", "depth", "perft", "d",
        "legal", "eval", "setoption", "name", "value", "Depth", "e2e4", "e7e8q", "a1h8", "8/8/8",
        "w", "b", "KQkq", "-", "e3", "0", "1", "-5", "99999999999", "\xff\xfe", "\t", "bench" };
    std::uint64_t state = 12345;
    auto next = [&state](std::uint64_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % n;
    };
    for (int line = 0; line < 400; ++line) {
        std::string text;
        const int count = int(next(9));
        for (int i = 0; i < count; ++i)
            text += std::string(words[next(std::size(words))]) + (next(5) ? " " : "");
        if (text.rfind("bench", 0) == 0 || text.find("perft") != std::string::npos) continue;
        if (text.find("go") != std::string::npos) text += " depth 1";
        Send({ text });
        const std::string position = Engine.Game().Position();
        ASSERT_EQ(position.size(), 64u) << text;
        for (char c : position)
            ASSERT_NE(std::string(" PNBRQKpnbrqk").find(c), std::string::npos) << text;
    }
}
