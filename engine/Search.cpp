// The search: iterative deepening over a negamax alpha-beta with a check extension, a capture
// search at the horizon, and move ordering by the previous best line, captures and history.
#include "engine/ChessEngine.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quorvane {

namespace {

constexpr std::int32_t BestLineBonus = 10000000;

} // namespace

void TChessEngine::CalculateMove()
{
    LoadPosition();
    BuildScoreTables();
    const int depth = FSearchDepth ? *FSearchDepth : 1;
    SearchToDepth(std::clamp(depth, 1, MaxSearchDepth));
}

void TChessEngine::SearchToDepth(int depth)
{
    std::memset(History, 0, sizeof History);
    Nodes = 0;
    if (!FPlayable) return;
    for (int d = 1; d <= depth; ++d) {
        if (StopRequested.load(std::memory_order_relaxed)) break;
        FollowBestLine = true;
        const std::int32_t score = AlphaBeta(-Infinity, Infinity, d);
        if (!StopRequested.load(std::memory_order_relaxed) && OnIterationDone)
            OnIterationDone(d, score);
    }
}

std::int32_t TChessEngine::AlphaBeta(std::int32_t alpha, std::int32_t beta, std::int32_t depth)
{
    ++Nodes;
    if (StopRequested.load(std::memory_order_relaxed)) return 0;
    if (depth == 0) return QuiescenceSearch(alpha, beta);
    BestLineLength[Ply] = Ply;
    if (AtTableLimit()) return EvaluatePosition();

    const bool inCheck = KingAttacked(SideToMove);
    if (inCheck) ++depth;
    GenerateAllMoves();
    if (FollowBestLine) MarkBestLineMove();

    bool legal = false, cutoff = false;
    const std::int32_t result = SearchMoves<false>(alpha, beta, depth, legal, cutoff);
    if (cutoff) return beta;
    if (!legal) return inCheck ? Ply - Infinity : 0;
    if (HalfMoveClock > 100) return 0;
    return result;
}

std::int32_t TChessEngine::QuiescenceSearch(std::int32_t alpha, std::int32_t beta)
{
    ++Nodes;
    BestLineLength[Ply] = Ply;
    if (AtTableLimit()) return EvaluatePosition();

    const bool inCheck = KingAttacked(SideToMove);
    if (inCheck) {
        GenerateAllMoves(); // every evasion, no standing pat
    } else {
        const std::int32_t x = EvaluatePosition();
        if (x >= beta) return beta;
        if (x > alpha) alpha = x;
        GenerateCaptures();
    }
    if (FollowBestLine) MarkBestLineMove();

    bool legal = false, cutoff = false;
    const std::int32_t result = SearchMoves<true>(alpha, beta, 0, legal, cutoff);
    if (!legal && inCheck) return Ply - Infinity;
    return result;
}

// Tries the current ply's moves best first. Returns beta on a cut-off (and sets cutoff), else
// alpha as the moves raised it.
template <bool Quiescence>
std::int32_t TChessEngine::SearchMoves(
    std::int32_t alpha, std::int32_t beta, std::int32_t depth, bool& legal, bool& cutoff)
{
    for (int i = PlyFirstMove[Ply]; i < PlyEndMove[Ply]; ++i) {
        if (!Quiescence && StopRequested.load(std::memory_order_relaxed)) break;
        PickBestMove(i);
        const std::uint32_t move = MoveStack[i].Code();
        if (!DoMove(move)) continue;
        legal = true;
        const std::int32_t x
            = Quiescence ? -QuiescenceSearch(-beta, -alpha) : -AlphaBeta(-beta, -alpha, depth - 1);
        UndoMove();
        if (x > alpha) {
            if (!Quiescence) History[MoveFrom(move)][MoveTo(move)] += depth;
            if (x >= beta) {
                cutoff = true;
                return beta;
            }
            alpha = x;
            StoreBestLine(move);
        }
    }
    return alpha;
}

void TChessEngine::StoreBestLine(std::uint32_t move)
{
    BestLine[Ply][Ply] = move;
    for (int j = Ply + 1; j < BestLineLength[Ply + 1]; ++j)
        BestLine[Ply][j] = BestLine[Ply + 1][j];
    BestLineLength[Ply] = BestLineLength[Ply + 1];
}

bool TChessEngine::RootHasLegalMove()
{
    if (!FPlayable) return false;
    Ply = 0;
    GenerateAllMoves();
    for (int i = PlyFirstMove[0]; i < PlyEndMove[0]; ++i) {
        if (!DoMove(MoveStack[i].Code())) continue;
        UndoMove();
        return true;
    }
    return false;
}

std::vector<std::uint32_t> TChessEngine::RootMoves()
{
    std::vector<std::uint32_t> moves;
    if (!FPlayable) return moves;
    Ply = 0;
    GenerateAllMoves();
    for (int i = PlyFirstMove[0]; i < PlyEndMove[0]; ++i) {
        const std::uint32_t move = MoveStack[i].Code();
        if (!DoMove(move)) continue;
        UndoMove();
        moves.push_back(move);
    }
    return moves;
}

void TChessEngine::MarkBestLineMove()
{
    FollowBestLine = false;
    const std::uint32_t target = BestLine[0][Ply];
    for (int i = PlyFirstMove[Ply]; i < PlyEndMove[Ply]; ++i) {
        EngineMove& m = MoveStack[i];
        if (m.From == MoveFrom(target) && m.To == MoveTo(target)) {
            m.Score += BestLineBonus;
            FollowBestLine = true;
            return;
        }
    }
}

void TChessEngine::PickBestMove(int i)
{
    int best = i;
    for (int j = i + 1; j < PlyEndMove[Ply]; ++j)
        if (MoveStack[j].Score > MoveStack[best].Score) best = j;
    if (best != i) std::swap(MoveStack[i], MoveStack[best]);
}

} // namespace quorvane
