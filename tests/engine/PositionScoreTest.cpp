// The engine's score of a position for its side to move, on the calling thread and on a thread
// of its own: the same score its move search finds, nothing for a position without a move, and
// a search stopped or replaced gives no answer.
#include "engine/PositionScore.h"
#include "EngineTestSupport.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace quorvane;
using namespace quorvane::test;

namespace {

TPositionCopy CopyOf(const std::string& fen)
{
    TChessGame game;
    SetFen(game, fen);
    return TPositionCopy::Of(game.PositionFields());
}

struct ScoreCase {
    const char* Name;
    const char* Fen;
    int Depth;
    int AtLeast, AtMost; // the score for the side to move
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.Name; }

class Scores : public ::testing::TestWithParam<ScoreCase> { };

TEST_P(Scores, AreTheMoveSearchsOwnForTheSideToMove)
{
    const ScoreCase& c = GetParam();
    TChessEngine engine;
    const std::optional<std::int32_t> score = SearchScore(engine, CopyOf(c.Fen), c.Depth);
    ASSERT_TRUE(score.has_value());
    EXPECT_GE(*score, c.AtLeast);
    EXPECT_LE(*score, c.AtMost);

    // The search for a move finds the same score at its last iteration.
    LoadedEngine e(c.Fen);
    e.Depth = c.Depth;
    std::int32_t last = 0;
    e->OnIterationDone = [&](int, std::int32_t s) { last = s; };
    e->CalculateMove();
    EXPECT_EQ(*score, last);
}

INSTANTIATE_TEST_SUITE_P(ClearPositions, Scores,
    ::testing::Values(ScoreCase { "QueenUp", "4k3/8/8/8/8/8/8/3QK3 w - -", 5, 800, 1000 },
        ScoreCase { "QueenDown", "3qk3/8/8/8/8/8/8/4K3 w - -", 5, -1000, -800 },
        ScoreCase { "QueenUpForBlack", "3qk3/8/8/8/8/8/8/4K3 b - -", 3, 800, 1000 },
        ScoreCase { "EqualPawns", "4k3/pppp4/8/8/8/8/PPPP4/4K3 w - -", 5, -33, 33 },
        ScoreCase { "PawnDown", "4k3/pppp4/8/8/8/8/PPP5/4K3 w - -", 1, -150, -50 },
        ScoreCase { "MateInOne", "7k/8/6K1/8/8/8/8/Q7 w - -", 1, 9999, 9999 },
        // Beyond the board's deepest level the depth is clamped to it.
        ScoreCase { "DepthClamped", "4k3/8/8/8/8/8/8/3QK3 w - -", 99, 800, 1000 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PositionScore, NoScoreWithoutAMove)
{
    TChessEngine engine;
    for (const char* fen : { "7k/6Q1/6K1/8/8/8/8/8 b - -", // mated
             "7k/5Q2/6K1/8/8/8/8/8 b - -", // stalemate
             "8/8/8/8/8/8/8/4K3 w - -" }) // no black king: no game position
        EXPECT_FALSE(SearchScore(engine, CopyOf(fen), 3).has_value()) << fen;
}

TEST(PositionScore, TheCopyStandsApartFromTheBoard)
{
    TChessGame game;
    SetFen(game, "4k3/8/8/8/8/8/8/3QK3 w - -");
    const TPositionCopy copy = TPositionCopy::Of(game.PositionFields());
    SetFen(game, "3qk3/8/8/8/8/8/8/4K3 b - -");
    TChessEngine engine;
    EXPECT_GE(SearchScore(engine, copy, 2).value_or(0), 800);
}

// The answers of a background search, waited for with a bound.
struct Answers {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<std::optional<std::int32_t>> Scores;
    std::vector<std::thread::id> Threads;

    std::function<void(std::optional<std::int32_t>)> Take()
    {
        return [this](std::optional<std::int32_t> s) {
            std::lock_guard<std::mutex> lock(Mutex);
            Scores.push_back(s);
            Threads.push_back(std::this_thread::get_id());
            Changed.notify_all();
        };
    }
    bool WaitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(Mutex);
        return Changed.wait_for(
            lock, std::chrono::seconds(60), [&] { return Scores.size() >= count; });
    }
};

TEST(BackgroundScore, AnswersOnItsOwnThreadWithTheScoreOfTheSearch)
{
    const TPositionCopy position = CopyOf("4k3/pppp4/8/8/8/8/PPP5/4K3 w - -");
    TChessEngine engine;
    const std::optional<std::int32_t> expected = SearchScore(engine, position, 4);
    Answers answers;
    TBackgroundScore search;
    search.Start(position, 4, answers.Take());
    ASSERT_TRUE(answers.WaitFor(1));
    search.Stop();
    EXPECT_FALSE(search.Busy());
    std::lock_guard<std::mutex> lock(answers.Mutex);
    EXPECT_EQ(answers.Scores, (std::vector<std::optional<std::int32_t>> { expected }));
    EXPECT_NE(answers.Threads.at(0), std::this_thread::get_id());
}

// A busy middle game at the deepest level: it is still searching when it is stopped.
constexpr const char* Busy = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";

TEST(BackgroundScore, AStoppedSearchGivesNoAnswer)
{
    Answers answers;
    {
        TBackgroundScore search;
        search.Start(CopyOf(Busy), TChessEngine::MaxSearchDepth, answers.Take());
        EXPECT_TRUE(search.Busy());
        search.Stop();
        EXPECT_FALSE(search.Busy());
        // Ended with a search under way: its thread is waited for.
        search.Start(CopyOf(Busy), TChessEngine::MaxSearchDepth, answers.Take());
    }
    std::lock_guard<std::mutex> lock(answers.Mutex);
    EXPECT_TRUE(answers.Scores.empty());
}

TEST(BackgroundScore, ANewSearchReplacesTheOneUnderWay)
{
    Answers answers;
    TBackgroundScore search;
    search.Start(CopyOf(Busy), TChessEngine::MaxSearchDepth, answers.Take());
    search.Start(CopyOf("4k3/8/8/8/8/8/8/3QK3 w - -"), 3, answers.Take());
    ASSERT_TRUE(answers.WaitFor(1));
    search.Stop();
    std::lock_guard<std::mutex> lock(answers.Mutex);
    ASSERT_EQ(answers.Scores.size(), 1u);
    EXPECT_GE(answers.Scores[0].value_or(0), 800);
}

} // namespace
