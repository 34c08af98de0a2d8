// The UCI face, driven in-process one command at a time.
#include "EngineTestSupport.h"
#include "engine/UciEngine.h"
#include "support/SeededRandom.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <sstream>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Text written by the engine's threads and read by the test's, each access under one lock. It
// keeps no put area, so every character reaches it through a locked call.
class SharedOutput : public std::streambuf {
public:
    std::string Text() const
    {
        std::lock_guard<std::mutex> lock(FMutex);
        return FText;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FText.clear();
    }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        std::lock_guard<std::mutex> lock(FMutex);
        FText.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FText.append(s, size_t(n));
        return n;
    }

private:
    mutable std::mutex FMutex;
    std::string FText;
};

// An engine driven one command at a time, its output collected. A search or a count may still
// be writing on the worker while the test reads what has come so far.
class UciSession {
protected:
    SharedOutput Output;
    std::ostream Out { &Output };
    TUciEngine Engine { Out };

    // Sends the commands, waits for any search, and returns the lines printed meanwhile.
    std::vector<std::string> Send(const std::vector<std::string>& commands)
    {
        Output.Clear();
        for (const std::string& c : commands)
            Engine.Handle(c);
        Engine.WaitForSearch();
        return Lines();
    }
    std::string Last(const std::vector<std::string>& commands)
    {
        const auto lines = Send(commands);
        return lines.empty() ? "" : lines.back();
    }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        std::istringstream in(Output.Text());
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
};

class Uci : public UciSession, public ::testing::Test { };

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST_F(Uci, Handshake)
{
    const auto lines = Send({ "uci", "isready" });
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "id name Quorvane");
    EXPECT_TRUE(StartsWith(lines[1], "id author "));
    EXPECT_EQ(lines[2], "option name Depth type spin default 5 min 1 max 8");
    EXPECT_EQ(lines[3], "option name Move Overhead type spin default 100 min 0 max 5000");
    EXPECT_EQ(lines[4], "uciok");
    EXPECT_EQ(lines[5], "readyok");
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

namespace {

struct BadInput {
    const char* Command;
    const char* Says;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.Command; }

class UciBadInput : public UciSession, public ::testing::TestWithParam<BadInput> { };

TEST_P(UciBadInput, IsReportedAndChangesNothing)
{
    Send({ "position startpos moves e2e4" });
    const std::string before = ToFen(Engine.Game());
    const auto lines = Send({ GetParam().Command });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(StartsWith(lines[0], GetParam().Says)) << lines[0];
    EXPECT_EQ(ToFen(Engine.Game()), before);
}

const BadInput BadInputs[] = {
    { "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "info string malformed FEN" },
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
    { "setoption name Move Overhead value -1", "info string unsupported option" },
    { "setoption name Move Overhead value 5001", "info string unsupported option" },
    { "setoption name Move Overhead value fast", "info string unsupported option" },
    { "setoption name Move value 10", "info string unsupported option" },
    { "setoption name Move Overhead", "info string unsupported option" },
    { "bench 0", "info string bench" },
    // Positions that cannot stand for a game: not one king a side, a pawn on the first or the
    // last rank, or the side not to move in check.
    { "position fen kkkkkkkk/8/8/8/8/8/8/KKKKKKKK w - - 0 1",
        "info string FEN refused (White has 8 kings and Black 8;" },
    { "position fen 4k3/8/8/8/8/8/8/8 w - - 0 1", "info string FEN refused (White has 0 kings" },
    { "position fen 4k3/8/8/8/8/8/8/K3K3 b - - 0 1", "info string FEN refused (White has 2" },
    { "position fen 4k3/8/8/8/8/8/8/4K2P w - - 0 1",
        "info string FEN refused (White has a pawn on h1, and no pawn can stand on the first or "
        "the last rank)" },
    { "position fen 4k2P/8/8/8/8/8/8/4K3 w - - 0 1",
        "info string FEN refused (White has a pawn on h8" },
    { "position fen p3k3/8/8/8/8/8/8/4K3 b - - 0 1",
        "info string FEN refused (Black has a pawn on a8" },
    { "position fen 4k3/8/8/8/8/8/8/p3K3 b - - 0 1",
        "info string FEN refused (Black has a pawn on a1" },
    { "position fen 4k3/8/8/8/8/8/8/4R1K1 w - - 0 1",
        "info string FEN refused (Black is in check with White to move)" },
    { "position fen 4k3/8/8/8/8/8/8/4K2q b - - 0 1",
        "info string FEN refused (White is in check with Black to move)" },
};

INSTANTIATE_TEST_SUITE_P(Engine, UciBadInput, ::testing::ValuesIn(BadInputs));

} // namespace

TEST_F(Uci, ARefusedMoveEndsTheList)
{
    const auto lines = Send({ "position startpos moves e2e4 e7e5 e1e3 d2d4", "d" });
    EXPECT_EQ(lines[0], "info string move e1e3 refused; the rest of the list is ignored");
    EXPECT_EQ(
        ToFen(Engine.Game()), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 1");
    // Anything but two coordinates and an optional promotion letter is no move.
    for (const char* move : { "z9z9", "e", "e2", "e2e", "E2E4", "e2e4k", "e2e4qq", "e2-e4" })
        EXPECT_EQ(Last({ std::string("position startpos moves ") + move }),
            std::string("info string move ") + move + " refused; the rest of the list is ignored");
}

TEST_F(Uci, SearchReportsIterationsAndTheBestMove)
{
    const auto lines = Send({ "position fen 7k/8/6K1/8/8/8/8/1Q6 w - - 0 1", "go depth 2" });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(StartsWith(lines[0], "info depth 1 score mate 1 nodes ")) << lines[0];
    EXPECT_NE(lines[0].find(" time "), std::string::npos);
    EXPECT_NE(lines[0].find(" nps "), std::string::npos);
    EXPECT_NE(lines[0].find(" pv b1b8"), std::string::npos);
    EXPECT_EQ(lines[2], "bestmove b1b8");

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
    SeededRandom random { 12345 };
    auto next = [&random](std::uint64_t n) { return random.Next(n); };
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

TEST_F(Uci, ARepeatedPositionDoesNotCutTheMoveList)
{
    // The start position occurs a third time after the eighth move; the rules refuse every
    // further move then, but the GUI's game goes on and the engine follows it.
    const auto lines = Send({ "position startpos moves g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 "
                              "g1f3" });
    EXPECT_TRUE(lines.empty()) << lines[0];
    EXPECT_EQ(ToFen(Engine.Game()), "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 0 1");
    const std::string best = Last({ "go depth 1" });
    ASSERT_TRUE(StartsWith(best, "bestmove ")) << best;
    EXPECT_EQ(Engine.Game().PieceColor(Sq(best.substr(9, 2))), 0) << best << " is not Black's";
    EXPECT_FALSE(Send({ "legal" }).at(0) == "legal:");
}

TEST_F(Uci, EnPassantSquaresNoDoubleStepCanHaveMadeAreDropped)
{
    // a3 with White to move: b2 would "take" onto the empty a3.
    EXPECT_EQ(Last({ "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq a3 0 1 "
                     "moves b2a3" }),
        "info string move b2a3 refused; the rest of the list is ignored");
    EXPECT_EQ(ToFen(Engine.Game()), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // d6 holds White's own pawn: c5 would take it.
    Send({ "position fen 4k3/8/3P4/2P5/8/8/8/4K3 w - d6 0 1" });
    EXPECT_EQ(Engine.Game().EnPassant(), Square::None);
    for (const char* depth : { "1", "3" })
        EXPECT_NE(Last({ std::string("go depth ") + depth }), "bestmove c5d6");
    // A square a double step has made stays.
    Send({ "position fen 4k3/8/8/2Pp4/8/8/8/4K3 w - d6 0 1 moves c5d6" });
    EXPECT_EQ(ToFen(Engine.Game()), "4k3/8/3P4/8/8/8/8/4K3 b - - 0 1");
}

namespace {

// A FEN from a GUI, what the engine keeps of it (ToFen of its game: rights and en passant square
// that cannot apply dropped), and its count.
struct SetUpCase {
    const char* What;
    const char* Fen;
    const char* Kept;
    int Depth;
    std::uint64_t Nodes;
};

void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.What; }

class UciSetUp : public UciSession, public ::testing::TestWithParam<SetUpCase> { };

TEST_P(UciSetUp, DropsWhatCannotApplyAndCountsAsWithout)
{
    const SetUpCase& c = GetParam();
    EXPECT_TRUE(Send({ std::string("position fen ") + c.Fen }).empty());
    EXPECT_EQ(ToFen(Engine.Game()), c.Kept);
    const auto lines = Send({ "go perft " + std::to_string(c.Depth) });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Nodes searched: " + std::to_string(c.Nodes));
    // A count of the position with the dropped parts left out is the same count.
    Send({ std::string("position fen ") + c.Kept });
    EXPECT_EQ(Last({ "go perft " + std::to_string(c.Depth) }), lines.back());
}

// clang-format off
const SetUpCase SetUpCases[] = {
    { "castling rights of bare kings", "4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 3, 170 },
    { "castling rights of a moved king", "r3k2r/8/8/8/8/8/8/R2K3R w KQkq - 0 1",
        "r3k2r/8/8/8/8/8/8/R2K3R w kq - 0 1", 2, 503 },
    { "en passant square behind a knight (perft listed e5d6)", "4k3/3n4/8/3pP3/8/8/8/4K3 w - d6 0 1",
        "4k3/3n4/8/3pP3/8/8/8/4K3 w - - 0 1", 1, 6 },
    { "en passant out of a check it cannot have given", "4kb2/8/8/3pP3/8/K7/8/8 w - d6 0 1",
        "4kb2/8/8/3pP3/8/K7/8/8 w - - 0 1", 5, 22509 },
    // Published positions with their counts, their en passant squares kept.
    { "en passant capture checks the opponent", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1",
        "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 6, 1440467 },
    { "castling rights", "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1",
        "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 4, 1274206 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Engine, UciSetUp, ::testing::ValuesIn(SetUpCases));

class UciPerftAndLegal : public UciSession, public ::testing::TestWithParam<const char*> { };

// "go perft 1" counts the engine's moves, "legal" lists the rules' moves: the same moves,
// promotion letters aside.
TEST_P(UciPerftAndLegal, ListTheSameMoves)
{
    Send({ std::string("position fen ") + GetParam() });
    std::set<std::string> perft, legal;
    for (const std::string& line : Send({ "go perft 1" }))
        if (line.find(": ") == 4 || line.find(": ") == 5) perft.insert(line.substr(0, 4));
    std::istringstream in(Last({ "legal" }).substr(6));
    for (std::string m; in >> m;)
        legal.insert(m);
    EXPECT_EQ(perft, legal);
    EXPECT_FALSE(legal.empty());
}

INSTANTIATE_TEST_SUITE_P(Engine, UciPerftAndLegal,
    ::testing::Values("8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1",
        "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", "4k3/1P6/8/8/8/8/8/7K w - - 0 1",
        "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"));

} // namespace

TEST_F(Uci, PerftRunsOnTheWorkerAndStopEndsIt)
{
    Engine.Handle("position startpos");
    Engine.Handle("go perft 7"); // minutes of counting
    Engine.Handle("isready");
    EXPECT_TRUE(Contains(Lines(), "readyok"));
    Engine.Handle("stop");
    auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(StartsWith(lines.back(), "info string perft stopped after ")) << lines.back();
    EXPECT_FALSE(Contains(lines, "Nodes searched: 3195901860"));

    Output.Clear();
    Engine.Handle("go perft 7");
    EXPECT_FALSE(Engine.Handle("quit"));
    lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(StartsWith(lines.back(), "info string perft stopped after ")) << lines.back();
}

TEST_F(Uci, DepthsBeyondTheDeepestAreClamped)
{
    for (const char* depth : { "60", "99999999999" }) {
        const auto lines = Send(
            { "position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", std::string("go depth ") + depth });
        ASSERT_GE(lines.size(), 3u);
        EXPECT_TRUE(StartsWith(lines[0], "info string depth ")) << lines[0];
        EXPECT_NE(lines[0].find("searching to depth 8"), std::string::npos) << lines[0];
        EXPECT_TRUE(StartsWith(lines[lines.size() - 2], "info depth 8 "))
            << lines[lines.size() - 2];
        EXPECT_TRUE(StartsWith(lines.back(), "bestmove ")) << lines.back();
    }
}

TEST_F(Uci, AnEarlyStopAnswersTheFirstIterationsMove)
{
    // Only b1-b8 mates; the first legal move in square order would be the king's g6-f7. A stop
    // right after "go" often arrives before the first iteration has ended.
    for (int run = 0; run < 20; ++run) {
        Output.Clear();
        Engine.Handle("position fen 7k/8/6K1/8/8/8/8/1Q6 w - - 0 1");
        Engine.Handle("go depth 8");
        Engine.Handle("stop");
        const auto lines = Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "bestmove b1b8") << "run " << run;
        EXPECT_TRUE(StartsWith(lines.front(), "info depth 1 ")) << lines.front();
    }
}

TEST_F(Uci, ALoneCarriageReturnEndsALine)
{
    // Each command on a line of its own, whatever ends it: CR, CR LF, LF or the end of input.
    std::istringstream in("isready\rposition startpos moves g1f3\r\nisready\r\r\nisready");
    Engine.Run(in);
    const auto lines = Lines();
    EXPECT_EQ(lines, std::vector<std::string>(3, "readyok"));
    EXPECT_EQ(ToFen(Engine.Game()), "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 0 1");
}

TEST_F(Uci, OverlongInputLinesAreRefused)
{
    std::istringstream in(std::string(TUciEngine::MaxLineLength + 1, 'x') + "\nisready\n"
        + std::string(TUciEngine::MaxLineLength, ' ') + "\nisready");
    Engine.Run(in);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "info string input line longer than 1048576 bytes refused");
    EXPECT_EQ(lines[1], "readyok"); // the next line is read as usual
    EXPECT_EQ(lines[2], "readyok"); // a line of exactly the bound is taken, the last one without
                                    // its newline too
}

namespace {

struct BudgetCase {
    const char* Name;
    TUciClock Clock;
    bool WhiteToMove;
    std::int64_t Overhead;
    std::int64_t Budget; // what the move is planned to take
    std::int64_t Limit; // what no search of it runs past
};

void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.Name; }

class TimeBudget : public ::testing::TestWithParam<BudgetCase> { };

TEST_P(TimeBudget, SharesTheTimeLeftAndKeepsTheOverheadAndAMargin)
{
    const BudgetCase& c = GetParam();
    EXPECT_EQ(TimeForMove(c.Clock, c.WhiteToMove, c.Overhead), c.Budget);
    EXPECT_EQ(TimeLimitForMove(c.Clock, c.WhiteToMove, c.Overhead), c.Limit);
}

// clang-format off
const BudgetCase BudgetCases[] = {
    // wtime, btime, winc, binc, movestogo; overhead
    { "ThirtyMovesByDefault",      { 60000, 1000, 0, 0, 0 },      true,  100,  1896, 59900 },
    { "BlackReadsItsOwnClock",     { 1000, 60000, 0, 0, 0 },      false, 100,  1896, 59900 },
    { "WithoutOverhead",           { 60000, 1000, 0, 0, 0 },      true,  0,    2000, 60000 },
    { "LaterIncrementsAdded",      { 60000, 60000, 500, 0, 0 },   true,  100,  2380, 59900 },
    { "BlackIncrement",            { 60000, 60000, 500, 700, 0 }, false, 100,  2573, 59900 },
    { "MovesToGoShares",           { 60000, 60000, 0, 0, 10 },    true,  100,  5890, 59900 },
    { "LastMoveKeepsAFifth",       { 5000, 5000, 0, 0, 1 },       true,  100,  3920, 4900 },
    { "LowTimeKeepsAFifth",        { 900, 900, 1000, 1000, 0 },   true,  100,  640,  800 },
    { "IncrementCappedByTimeLeft", { 300, 300, 2000, 2000, 0 },   true,  100,  150,  200 },
    { "OverheadAboveTimeLeft",     { 800, 800, 0, 0, 0 },         true,  1000, 1,    0 },
    { "AlmostNoTimeLeft",          { 40, 40, 0, 0, 0 },           true,  100,  1,    0 },
    { "NoTimeLeft",                { 0, 0, 0, 0, 0 },             false, 100,  1,    0 },
    { "OnlyTheOtherSidesClock",    { -1, 60000, 0, 0, 0 },        true,  100,  -1,   -1 },
    { "NoClock",                   { -1, -1, 1000, 1000, 0 },     false, 100,  -1,   -1 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Engine, TimeBudget, ::testing::ValuesIn(BudgetCases));

// The number after the word in a line ("nodes 1234" -> 1234), or -1.
long long NumberAfter(const std::string& line, const std::string& word)
{
    const size_t at = line.find(" " + word + " ");
    return at == std::string::npos ? -1 : std::stoll(line.substr(at + word.size() + 2));
}

} // namespace

TEST_F(Uci, TheMoveOverheadOptionIsTaken)
{
    // Depth 1 of this sharp position takes 675007 nodes. With 3 s left and no overhead it
    // completes; with all 3 s lost outside the engine nothing may be spent, and the search
    // ends at its first look at the clock, answering the best of the moves searched by then.
    const std::string sharp
        = "position fen r1b3k1/1q6/2pQ1p2/pp1P2pr/P3pb1N/1PN1P2B/3K1P1p/R1B1R3 w - - 0 1";
    const std::string clock = "go wtime 3000 btime 3000 depth 1";
    const auto plain = Send({ "setoption name Move Overhead value 0", sharp, clock });
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_TRUE(StartsWith(plain[0], "info depth 1 score ")) << plain[0];
    EXPECT_EQ(NumberAfter(plain[0], "nodes"), 675007);

    // The option's name is read in any case.
    const auto lost = Send({ "setoption name move overhead value 3000", sharp, clock });
    ASSERT_FALSE(lost.empty());
    EXPECT_TRUE(StartsWith(lost.back(), "bestmove ")) << lost.back();
    for (const std::string& l : lost) {
        EXPECT_EQ(l.find(" score "), std::string::npos) << l;
        if (StartsWith(l, "info depth ")) {
            EXPECT_LT(NumberAfter(l, "nodes"), 675007) << l;
        }
    }
}

TEST_F(Uci, ClockLimitsEndTheSearchWithTheLastIterationsMove)
{
    const std::string sharp
        = "position fen r1b3k1/1q6/2pQ1p2/pp1P2pr/P3pb1N/1PN1P2B/3K1P1p/R1B1R3 w - - 0 1";
    struct LimitCase {
        const char* Go;
        std::chrono::milliseconds Within;
    };
    // Depth 8 here takes minutes; each limit ends the search long before.
    const LimitCase cases[] = {
        { "go movetime 300", std::chrono::seconds(10) },
        { "go wtime 9000 btime 1 winc 0 binc 0", std::chrono::seconds(10) },
        { "go wtime 3000 btime 3000 movestogo 10", std::chrono::seconds(10) },
        { "go nodes 2000000", std::chrono::seconds(60) },
    };
    for (const LimitCase& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto lines = Send({ sharp, c.Go });
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.Within) << c.Go;
        ASSERT_GE(lines.size(), 2u) << c.Go;
        EXPECT_TRUE(StartsWith(lines.front(), "info depth 1 ")) << c.Go;
        // The answer is the last completed iteration's first move, and no iteration reached
        // the deepest depth.
        const std::string& info = lines[lines.size() - 2];
        ASSERT_TRUE(StartsWith(info, "info depth ")) << c.Go << ": " << info;
        EXPECT_LT(NumberAfter(info, "depth"), TChessEngine::MaxSearchDepth) << c.Go;
        const std::string pv = info.substr(info.find(" pv ") + 4, 4);
        EXPECT_EQ(lines.back(), "bestmove " + pv) << c.Go;
    }

    // A node limit is never passed by a completed iteration.
    const auto lines = Send({ sharp, "go nodes 2000000" });
    for (const std::string& line : lines) {
        if (StartsWith(line, "info depth ") && NumberAfter(line, "depth") > 1) {
            EXPECT_LE(NumberAfter(line, "nodes"), 2000000) << line;
        }
    }

    // The first iteration completes however short the time.
    EXPECT_EQ(
        Last({ "position fen 7k/8/6K1/8/8/8/8/1Q6 w - - 0 1", "go movetime 1" }), "bestmove b1b8");
    EXPECT_EQ(Last({ "position fen 7k/8/6K1/8/8/8/8/1Q6 w - - 0 1", "go wtime 0 btime 0" }),
        "bestmove b1b8");
}

TEST_F(Uci, AClockDoesNotChangeAGivenDepthNorALevelsSearch)
{
    const std::string kiwipete
        = "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    // A generous clock with a depth: the same iterations as the depth alone.
    auto strip = [](std::vector<std::string> lines) {
        for (std::string& l : lines)
            if (StartsWith(l, "info depth ")) l = l.substr(0, l.find(" time "));
        return lines;
    };
    const auto plain = strip(Send({ "ucinewgame", kiwipete, "go depth 4" }));
    const auto clocked
        = strip(Send({ "ucinewgame", kiwipete, "go depth 4 wtime 600000 btime 600000" }));
    EXPECT_EQ(plain, clocked);
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[plain.size() - 2], "info depth 4 score cp 8 nodes 314602");
    // And a plain "go" after a clocked one goes to the Depth option's depth again.
    Send({ kiwipete, "go movetime 50" });
    const auto after = Send({ "ucinewgame", kiwipete, "go" });
    ASSERT_GE(after.size(), 2u);
    EXPECT_TRUE(StartsWith(after[after.size() - 2], "info depth 5 ")) << after[after.size() - 2];
}
