// The UCI face's worker thread: one search or perft count at a time, beside the input thread
// that keeps answering "isready" and "stop".
#include "engine/UciEngine.h"

namespace quorvane {

void TUciEngine::NewEngine()
{
    FEngine = std::make_unique<TChessEngine>();
    FEngine->SetPositionFields(FGame.PositionFields());
    FEngine->SetSearchDepthField(&FDepthOption);
}

void TUciEngine::StartWorker(std::function<void()> job)
{
    FStopped = false;
    FEngine->StopRequested = false;
    FWorker = std::thread(std::move(job));
}

void TUciEngine::WaitForSearch()
{
    if (FInfinite) StopSearch(); // it would never end by itself
    if (FWorker.joinable()) FWorker.join();
}

void TUciEngine::StopSearch()
{
    if (!FWorker.joinable()) return;
    FEngine->StopRequested = true;
    {
        std::lock_guard<std::mutex> lock(FStopMutex);
        FStopped = true;
    }
    FStopSignal.notify_all();
    FWorker.join();
}

void TUciEngine::StartSearch(
    int depth, bool infinite, std::uint64_t nodes, std::int64_t budgetMs, std::int64_t limitMs)
{
    FInfinite = false;
    if (!FGame.HasLegalMove()) {
        Say("bestmove 0000");
        return;
    }
    FInfinite = infinite;
    FSearchStart = std::chrono::steady_clock::now();
    const auto deadline = FSearchStart + std::chrono::milliseconds(budgetMs);
    FHasLimit = limitMs >= 0;
    FLimit = FSearchStart + std::chrono::milliseconds(limitMs);
    FEngine->SetSearchLimits(nodes, budgetMs >= 0 ? &deadline : nullptr);
    // A node limit binds the first iteration too: a GUI that asks for a few nodes wants an
    // answer soon in any position.
    FEngine->SetHardLimits(nodes, FHasLimit ? &FLimit : nullptr);
    StartWorker([this, depth] { SearchJob(depth); });
}

void TUciEngine::SearchRootToDepth(int depth)
{
    FEngine->LoadPosition();
    FEngine->BuildScoreTables();
    FEngine->SearchToDepth(depth);
}

void TUciEngine::SayLine(int depth, const std::string& score)
{
    const TChessEngine& e = *FEngine;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - FSearchStart)
                        .count();
    std::string pv;
    for (int j = 0; j < e.BestLineLength[0]; ++j)
        pv += ' ' + MoveText(e.BestLine[0][j]);
    Say("info depth " + std::to_string(depth) + score + " nodes " + std::to_string(e.Nodes)
        + " time " + std::to_string(ms) + " nps "
        + std::to_string(ms > 0 ? e.Nodes * 1000 / std::uint64_t(ms) : e.Nodes) + " pv" + pv);
}

void TUciEngine::SearchJob(int depth)
{
    TChessEngine& e = *FEngine;
    FIterationDone = false;
    FCompletedBest = 0;
    e.OnIterationDone = [this, &e](int d, std::int32_t score) {
        FIterationDone = true;
        FCompletedBest = e.BestLine[0][0];
        SayLine(d, " score " + ScoreText(score));
    };
    SearchRootToDepth(depth);
    const bool outOfTime = FHasLimit && std::chrono::steady_clock::now() >= FLimit;
    if (!FIterationDone && !outOfTime) {
        // A stop came before the first iteration ended. Depth 1 takes a few milliseconds at
        // most in an ordinary position: it is finished rather than answering a move no search
        // chose, but within a bound of nodes (and the clock), since in a position full of
        // captures even depth 1 runs for hours. A stop meanwhile is not lost: the bound ends
        // the search anyway.
        e.StopRequested = false;
        e.ClearSearchLimits();
        e.SetHardLimits(FallbackNodes, FHasLimit ? &FLimit : nullptr);
        SearchRootToDepth(1);
    }
    if (!FIterationDone && e.BestLineLength[0] > 0) {
        // The root moves searched to the end before the search was cut off: the best of them.
        FIterationDone = true;
        FCompletedBest = e.BestLine[0][0];
        SayLine(1, "");
    }
    if (!FIterationDone) {
        const std::vector<std::uint32_t> moves = e.RootMoves();
        if (!moves.empty()) {
            FIterationDone = true;
            FCompletedBest = moves.front();
        }
    }
    e.OnIterationDone = nullptr;
    if (FInfinite) {
        std::unique_lock<std::mutex> lock(FStopMutex);
        FStopSignal.wait(lock, [this] { return FStopped; });
    }
    Say("bestmove " + (FIterationDone ? MoveText(FCompletedBest) : std::string("0000")));
}

} // namespace quorvane
