// The search: iterative deepening over a negamax alpha-beta with a check extension, a capture
// search at the horizon, and move ordering by the previous best line, captures and history.
#include "engine/ChessEngine.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorvane {

namespace {

constexpr std::int32_t BestLineBonus = 10000000;

#ifdef __SSE2__
// The scores of four moves in a row.
inline __m128i ScoresOf(const EngineMove* m)
{
    static_assert(sizeof(EngineMove) == 8 && offsetof(EngineMove, Score) == 4);
    const __m128 a = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m)));
    const __m128 b = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 2)));
    return _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
}
#endif

// The index of the first of the n moves with the highest score (n >= 1).
int FirstHighestScore(const EngineMove* moves, int n)
{
    int j = 0;
    std::int32_t highest = INT_MIN;
#ifdef __SSE2__
    if (n >= 8) {
        __m128i top = _mm_set1_epi32(INT_MIN);
        for (; j + 4 <= n; j += 4) {
            const __m128i s = ScoresOf(moves + j);
            const __m128i greater = _mm_cmpgt_epi32(s, top);
            top = _mm_or_si128(_mm_and_si128(greater, s), _mm_andnot_si128(greater, top));
        }
        alignas(16) std::int32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), top);
        highest = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
    }
#endif
    for (; j < n; ++j)
        highest = std::max(highest, moves[j].Score);
    j = 0;
#ifdef __SSE2__
    if (n >= 8) {
        const __m128i wanted = _mm_set1_epi32(highest);
        for (; j + 4 <= n; j += 4) {
            const int equal
                = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(ScoresOf(moves + j), wanted)));
            if (equal) return j + __builtin_ctz(unsigned(equal));
        }
    }
#endif
    for (; j < n; ++j)
        if (moves[j].Score == highest) break;
    return j;
}

} // namespace

void TChessEngine::CalculateMove()
{
    LoadPosition();
    BuildScoreTables();
    const int depth = FSearchDepth ? *FSearchDepth : 1;
    SearchToDepth(std::clamp(depth, 1, MaxSearchDepth));
}

void TChessEngine::SetSearchLimits(
    std::uint64_t nodes, const std::chrono::steady_clock::time_point* deadline)
{
    FNodeLimit = nodes > 0 ? nodes : ~std::uint64_t(0);
    FHasDeadline = deadline != nullptr;
    if (deadline) FDeadline = *deadline;
}

void TChessEngine::SearchToDepth(int depth)
{
    std::memset(History, 0, sizeof History);
    Nodes = 0;
    FLimitsLive = false;
    if (!FPlayable) return;
    for (int d = 1; d <= depth; ++d) {
        if (d == 2) {
            FLimitsLive = FNodeLimit != ~std::uint64_t(0) || FHasDeadline;
            // No second iteration once the clock has run out.
            if (FHasDeadline && std::chrono::steady_clock::now() >= FDeadline) StopRequested = true;
        }
        if (StopRequested.load(std::memory_order_relaxed)) break;
        FollowBestLine = true;
        const std::int32_t score = AlphaBeta(-Infinity, Infinity, d);
        if (!StopRequested.load(std::memory_order_relaxed) && OnIterationDone)
            OnIterationDone(d, score);
    }
    FLimitsLive = false;
}

std::int32_t TChessEngine::AlphaBeta(std::int32_t alpha, std::int32_t beta, std::int32_t depth)
{
    ++Nodes;
    if (LimitReached()) StopRequested = true;
    if (StopRequested.load(std::memory_order_relaxed)) return 0;
    if (depth == 0) return QuiescenceSearch(alpha, beta);
    BestLineLength[Ply] = Ply;
    if (AtTableLimit()) return EvaluatePosition();

    const bool inCheck = KingAttacked(SideToMove);
    CheckAtPly[Ply] = inCheck;
    EvasionKnown[Ply] = false;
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
    // A stopped search's capture search ends too (its result is not used).
    if (LimitReached()) StopRequested = true;
    if (StopRequested.load(std::memory_order_relaxed)) return 0;
    BestLineLength[Ply] = Ply;
    if (AtTableLimit()) return EvaluatePosition();

    const bool inCheck = KingAttacked(SideToMove);
    CheckAtPly[Ply] = inCheck;
    EvasionKnown[Ply] = false;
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
    // In check, most moves neither move the king nor end the check: DoMove would refuse them,
    // they are passed over here (they still take their turn in the order).
    const std::uint64_t kings = PieceBits[SideToMove][King];
    const bool evading = CheckAtPly[Ply] == 1 && kings && !(kings & (kings - 1));
    const int king = kings ? LowestSquare(kings) : -1;
    const std::uint64_t evasions = evading ? EvasionSquares(king) : ~std::uint64_t(0);
    for (int i = PlyFirstMove[Ply]; i < PlyEndMove[Ply]; ++i) {
        if (!Quiescence && StopRequested.load(std::memory_order_relaxed)) break;
        PickBestMove(i);
        const EngineMove& m = MoveStack[i];
        if (!(evasions & Bit(m.To)) && m.From != king && !(m.Flags & MoveEnPassant)) continue;
        const std::uint32_t move = m.Code();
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

// The first move of the highest score from i on comes to i (the tie order of moves of equal
// score follows from these swaps, and the search's node counts from the tie order). The first
// picks of a node scan the scores; a node that goes on to a third pick sorts the rest into
// groups of equal score once and follows the same swaps on the groups.
void TChessEngine::PickBestMove(int i)
{
    MoveOrder& order = FOrder[Ply];
    if (order.Base < 0) {
        const int n = PlyEndMove[Ply] - i;
        if (i - PlyFirstMove[Ply] < 2 || n <= 2 || n > 64) {
            const int best = i + FirstHighestScore(MoveStack + i, n);
            if (best != i) std::swap(MoveStack[i], MoveStack[best]);
            return;
        }
        SortIntoGroups(i, n);
    }

    while (!order.Members[order.Current])
        ++order.Current;
    const int here = i - order.Base;
    std::uint64_t& top = order.Members[order.Current];
    const int best = LowestSquare(top); // the first position of the highest score
    top &= top - 1;
    if (best != here) {
        // The move at i goes where the best one was.
        const int group = order.GroupOf[here];
        order.Members[group] = (order.Members[group] & ~Bit(here)) | Bit(best);
        order.GroupOf[best] = std::int8_t(group);
        std::swap(MoveStack[i], MoveStack[order.Base + best]);
    }
}

// A node holds few distinct scores (one or two history counts and a few capture scores): the
// groups are found by their scores, then put in order.
void TChessEngine::SortIntoGroups(int first, int n)
{
    MoveOrder& order = FOrder[Ply];
    std::int32_t values[64];
    std::uint64_t members[64];
    int count = 0, last = 0;
    for (int r = 0; r < n; ++r) {
        const std::int32_t s = MoveStack[first + r].Score;
        if (count == 0 || values[last] != s) {
            last = 0;
            while (last < count && values[last] != s)
                ++last;
            if (last == count) {
                values[count] = s;
                members[count++] = 0;
            }
        }
        members[last] |= Bit(r);
    }
    // Highest score first (the scores differ).
    for (int g = 1; g < count; ++g) {
        const std::int32_t v = values[g];
        const std::uint64_t m = members[g];
        int k = g;
        for (; k > 0 && values[k - 1] < v; --k) {
            values[k] = values[k - 1];
            members[k] = members[k - 1];
        }
        values[k] = v;
        members[k] = m;
    }
    order.Base = first;
    order.Current = 0;
    for (int g = 0; g < count; ++g) {
        order.Members[g] = members[g];
        for (std::uint64_t bits = members[g]; bits; bits &= bits - 1)
            order.GroupOf[LowestSquare(bits)] = std::int8_t(g);
    }
}

} // namespace quorvane
