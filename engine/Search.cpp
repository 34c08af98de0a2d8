// The search: iterative deepening over a negamax alpha-beta with a check extension, a capture
// search at the horizon, and move ordering by the previous best line, captures and history.
#include "engine/ChessEngine.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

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

#ifdef __SSE2__
// Where mask, a; elsewhere b.
inline __m128i Choose(__m128i mask, __m128i a, __m128i b)
{
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

inline __m128i Highest(__m128i a, __m128i b) { return Choose(_mm_cmpgt_epi32(a, b), a, b); }
#endif

// The index of the first of the n moves with the highest score (n >= 1).
__attribute__((always_inline)) inline int FirstHighestScore(const EngineMove* moves, int n)
{
#ifdef __SSE2__
    // A few moves, as in most capture searches, without a branch: the eight entries from moves on
    // are read (the move stack has room past any ply's end), those past n left out.
    if (n <= 8) {
        const __m128i count = _mm_set1_epi32(n), none = _mm_set1_epi32(INT_MIN);
        const __m128i inLow = _mm_cmpgt_epi32(count, _mm_setr_epi32(0, 1, 2, 3));
        const __m128i inHigh = _mm_cmpgt_epi32(count, _mm_setr_epi32(4, 5, 6, 7));
        const __m128i low = Choose(inLow, ScoresOf(moves), none);
        const __m128i high = Choose(inHigh, ScoresOf(moves + 4), none);
        __m128i top = Highest(low, high);
        top = Highest(top, _mm_shuffle_epi32(top, _MM_SHUFFLE(1, 0, 3, 2)));
        top = Highest(top, _mm_shuffle_epi32(top, _MM_SHUFFLE(2, 3, 0, 1)));
        const int equalLow
            = _mm_movemask_ps(_mm_castsi128_ps(_mm_and_si128(inLow, _mm_cmpeq_epi32(low, top))));
        const int equalHigh
            = _mm_movemask_ps(_mm_castsi128_ps(_mm_and_si128(inHigh, _mm_cmpeq_epi32(high, top))));
        return __builtin_ctz(unsigned(equalLow | equalHigh << 4));
    }
#endif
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
    CalculateLoadedMove(BoardSearchDepth());
}

void TChessEngine::CalculateLoadedMove(int depth)
{
    BuildScoreTables();
    SearchToDepth(std::clamp(depth, 1, MaxSearchDepth));
}

void TChessEngine::SetSearchLimits(
    std::uint64_t nodes, const std::chrono::steady_clock::time_point* deadline)
{
    FSoftLimits.Nodes = nodes;
    FSoftLimits.HasDeadline = deadline != nullptr;
    if (deadline) FSoftLimits.Deadline = *deadline;
}

void TChessEngine::SetHardLimits(
    std::uint64_t nodes, const std::chrono::steady_clock::time_point* deadline)
{
    FHardLimits.Nodes = nodes;
    FHardLimits.HasDeadline = deadline != nullptr;
    if (deadline) FHardLimits.Deadline = *deadline;
}

void TChessEngine::ApplyLimits(bool firstIteration)
{
    Limits live = FHardLimits;
    if (!firstIteration) {
        const Limits& soft = FSoftLimits;
        if (soft.Nodes > 0 && (live.Nodes == 0 || soft.Nodes < live.Nodes)) live.Nodes = soft.Nodes;
        if (soft.HasDeadline && (!live.HasDeadline || soft.Deadline < live.Deadline))
            live.Deadline = soft.Deadline;
        live.HasDeadline = live.HasDeadline || soft.HasDeadline;
    }
    FNodeLimit = live.Nodes > 0 ? live.Nodes : ~std::uint64_t(0);
    FHasDeadline = live.HasDeadline;
    FDeadline = live.Deadline;
    FClockCountdown = ClockCheckInterval;
    FLimitsLive = live.Nodes > 0 || live.HasDeadline;
}

QUORVANE_SEARCH_CLONES void TChessEngine::SearchToDepth(int depth)
{
    std::memset(History, 0, sizeof History);
    ++FHistoryVersion;
    Nodes = 0;
    FLimitsLive = false;
    if (!FPlayable) return;
    FKeeping = KeepCaptureSearches;
    if (FKeeping && !FKeptSearches.Made()) FKeptSearches.Make(std::size_t(1) << KeptSearchBits);
    // What a search kept is its own (the score tables may have changed since the last one).
    if (++FSearchNumber == 0) {
        for (KeptCaptureSearch& k : FKeptSearches)
            k.Search = 0;
        FSearchNumber = 1;
    }
    ApplyLimits(true);
    for (int d = 1; d <= depth; ++d) {
        if (d == 2) {
            ApplyLimits(false);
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
    FKeeping = false;
}

QUORVANE_SEARCH_CLONES std::int32_t TChessEngine::AlphaBeta(
    std::int32_t alpha, std::int32_t beta, std::int32_t depth)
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

QUORVANE_SEARCH_CLONES std::int32_t TChessEngine::QuiescenceSearch(
    std::int32_t alpha, std::int32_t beta)
{
    ++Nodes;
    // A stopped search's capture search ends too (its result is not used).
    if (LimitReached()) StopRequested = true;
    if (StopRequested.load(std::memory_order_relaxed)) return 0;
    BestLineLength[Ply] = Ply;
    FStackHigh = std::max(FStackHigh, PlyFirstMove[Ply]);
    if (AtTableLimit()) {
        ++FTableLimitNodes;
        return EvaluatePosition();
    }

    const bool inCheck = KingAttacked(SideToMove);
    CheckAtPly[Ply] = inCheck;
    EvasionKnown[Ply] = false;
    if (inCheck) {
        ++FEvasionNodes;
        GenerateAllMoves(); // every evasion, no standing pat
        if (FollowBestLine) MarkBestLineMove();
        bool legal = false, cutoff = false;
        const std::int32_t result = SearchMoves<true>(alpha, beta, 0, legal, cutoff);
        return legal ? result : Ply - Infinity;
    }
    const std::int32_t x = EvaluatePosition();
    if (x >= beta) return beta;
    if (x > alpha) alpha = x;

    // From here on the outcome may be a kept one, unless the search follows the best line (it
    // marks moves). Under a node limit a kept search is given only within the limit, so that a
    // search that completes stays within it.
    KeptCaptureSearch key;
    std::uint32_t slot = 0;
    const bool keep = FKeeping && !FollowBestLine && alpha >= INT16_MIN && beta <= INT16_MAX;
    // The entry is read from memory while the captures are generated (needed unless the search
    // was kept, as most are not).
    if (keep) {
        slot = KeptSearchKey(alpha, beta, key);
        __builtin_prefetch(&FKeptSearches[slot]);
    }
    GenerateCaptures();
    if (keep) {
        const KeptCaptureSearch& k = FKeptSearches[slot];
        if (std::memcmp(&k, &key, offsetof(KeptCaptureSearch, Score)) == 0
            && (k.History == NoHistory || k.History == FHistoryVersion)
            && PlyFirstMove[Ply] + k.StackUse <= MoveStackSize - MaxMovesInPosition
            && (!FLimitsLive || Nodes + k.Nodes < FNodeLimit)) {
            // What the kept search depended on, the searches around it depend on too.
            if (k.History != NoHistory) ++FEvasionNodes;
            FStackHigh = std::max(FStackHigh, PlyFirstMove[Ply] + k.StackUse);
            Nodes += k.Nodes;
            return k.Score;
        }
    }
    const std::uint64_t nodesBefore = Nodes, evasionsBefore = FEvasionNodes,
                        limitsBefore = FTableLimitNodes;
    const std::int32_t stackHighBefore = FStackHigh;
    FStackHigh = PlyFirstMove[Ply];

    if (FollowBestLine) MarkBestLineMove();
    bool legal = false, cutoff = false;
    const std::int32_t result = SearchMoves<true>(alpha, beta, 0, legal, cutoff);

    const std::uint64_t nodes = Nodes - nodesBefore;
    // A search of a node or two is not worth keeping; one with a best line of its own is not kept.
    if (keep && nodes >= 2 && nodes <= UINT32_MAX && BestLineLength[Ply] == Ply
        && FTableLimitNodes == limitsBefore && !StopRequested.load(std::memory_order_relaxed)) {
        key.Score = std::int16_t(result);
        key.Nodes = std::uint32_t(nodes);
        key.History = FEvasionNodes != evasionsBefore ? FHistoryVersion : NoHistory;
        key.StackUse = std::uint16_t(FStackHigh - PlyFirstMove[Ply]);
        CopyWhole(FKeptSearches[slot], key);
    }
    FStackHigh = std::max(FStackHigh, stackHighBefore);
    return result;
}

void TChessEngine::KeptTable::Make(std::size_t entries)
{
    // A large page holds 2 MiB: the mapping is that much larger than the table, then cut to
    // the aligned part that holds it.
    constexpr std::size_t LargePage = std::size_t(2) << 20;
    const std::size_t bytes = entries * sizeof(KeptCaptureSearch);
    const std::size_t size = (bytes + LargePage - 1) / LargePage * LargePage;
    void* mapping = mmap(
        nullptr, size + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    const std::uintptr_t first = std::uintptr_t(mapping);
    const std::uintptr_t start = (first + LargePage - 1) & ~(LargePage - 1);
    if (start > first) munmap(mapping, start - first);
    munmap(reinterpret_cast<void*>(start + size), first + LargePage - start); // never empty
    // Only advice: without large pages the table is made of small ones.
    madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
    FEntries = reinterpret_cast<KeptCaptureSearch*>(start); // fresh anonymous memory reads zero
    FCount = entries;
    FMappingSize = size;
}

TChessEngine::KeptTable::~KeptTable()
{
    if (FEntries) munmap(FEntries, FMappingSize);
}

QUORVANE_SEARCH_CLONES std::uint32_t TChessEngine::KeptSearchKey(
    std::int32_t alpha, std::int32_t beta, KeptCaptureSearch& key) const
{
    const std::uint64_t* w = PieceBits[White];
    const std::uint64_t* b = PieceBits[Black];
    std::memset(&key, 0, sizeof key);
    key.Occupied[White] = ColorBits[White];
    key.Occupied[Black] = ColorBits[Black];
    key.Kinds[0] = w[Knight] | w[Rook] | w[King] | b[Knight] | b[Rook] | b[King];
    key.Kinds[1] = w[Bishop] | w[Rook] | b[Bishop] | b[Rook];
    key.Kinds[2] = w[Queen] | w[King] | b[Queen] | b[King];
    key.Extra = std::uint32_t(SideToMove) | std::uint32_t(EpSquare + 1) << 1
        | std::uint32_t(CastleRights) << 8 | std::uint32_t(Ply) << 12;
    key.Alpha = std::int16_t(alpha);
    key.Beta = std::int16_t(beta);
    key.Search = FSearchNumber;
    std::uint64_t h = key.Occupied[White] * 0x9E3779B97F4A7C15ull;
    h ^= key.Occupied[Black] * 0xC2B2AE3D27D4EB4Full;
    h ^= key.Kinds[0] * 0x165667B19E3779F9ull;
    h ^= key.Kinds[1] * 0xD6E8FEB86659FD93ull;
    h ^= key.Kinds[2] * 0xFF51AFD7ED558CCDull;
    h ^= (std::uint64_t(key.Extra) << 32 | std::uint32_t(alpha)) * 0xC4CEB9FE1A85EC53ull;
    h ^= std::uint64_t(std::uint32_t(beta)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return std::uint32_t(h >> (64 - KeptSearchBits));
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
    // Tries a move; true on a cut-off.
    auto tryMove = [&](std::uint32_t move) {
        if (!DoMove(move)) return false;
        legal = true;
        const std::int32_t x
            = Quiescence ? -QuiescenceSearch(-beta, -alpha) : -AlphaBeta(-beta, -alpha, depth - 1);
        UndoMove();
        // A stopped search's scores mean nothing: the best line keeps only moves searched to
        // the end (the root's is then the best of those).
        if (!Quiescence && StopRequested.load(std::memory_order_relaxed)) {
            cutoff = true;
            return true;
        }
        if (x > alpha) {
            if (!Quiescence) {
                History[MoveFrom(move)][MoveTo(move)] += depth;
                ++FHistoryVersion;
            }
            if (x >= beta) {
                cutoff = true;
                alpha = beta;
                return true;
            }
            alpha = x;
            StoreBestLine(move);
        }
        return false;
    };
    const int first = PlyFirstMove[Ply];
    for (int i = first; i < PlyEndMove[Ply]; ++i) {
        if (!Quiescence && StopRequested.load(std::memory_order_relaxed)) break;
        if (Quiescence && evading && i == first + 1) {
            // Past the first pick, the rest of the order of the moves that may end the check
            // is mostly told without picking the others.
            int order[MaxMovesInPosition];
            const int count = EvasionOrder(i, evasions, king, order);
            if (count >= 0) {
                for (int k = 0; k < count; ++k)
                    if (tryMove(MoveStack[order[k]].Code())) return beta;
                return alpha;
            }
        }
        PickBestMove(i);
        const EngineMove& m = MoveStack[i];
        if (!(evasions & Bit(m.To)) && m.From != king && !(m.Flags & MoveEnPassant)) continue;
        if (tryMove(m.Code())) return beta;
    }
    return alpha;
}

// The best-first order of the picks (PickBestMove) from first on, restricted to the moves that
// may end the check, without picking the others, where it can be told from the scores and
// generation order alone: the picks take the moves by score, highest first, and moves of equal
// score by where they stand when their turn comes; a move only changes place when a pick of a
// higher score takes its place, which cannot happen to one standing at or after the number of moves
// scored higher. So when every such move that shares its score with another stands there, the order
// is by score, then by generation. Returns the count written to order (indices into the move
// stack), or -1 when the picks have to be followed one by one.
QUORVANE_SEARCH_CLONES int TChessEngine::EvasionOrder(
    int first, std::uint64_t evasions, int king, int* order) const
{
    const int n = PlyEndMove[Ply] - first;
    const EngineMove* moves = MoveStack + first;
    int count = 0;
    for (int r = 0; r < n; ++r) {
        const EngineMove& m = moves[r];
        order[count] = r;
        count += (evasions >> m.To & 1) | (m.From == king) | ((m.Flags & MoveEnPassant) != 0);
    }
    // By score, highest first, equal scores in generation order.
    for (int k = 1; k < count; ++k) {
        const int r = order[k];
        const std::int32_t score = moves[r].Score;
        int j = k;
        for (; j > 0 && moves[order[j - 1]].Score < score; --j)
            order[j] = order[j - 1];
        order[j] = r;
    }
    // Each run of equal scores: its first move stands first in generation order.
    for (int k = 0; k + 1 < count; ++k) {
        const std::int32_t score = moves[order[k]].Score;
        if (moves[order[k + 1]].Score != score) continue;
        int higher = 0;
        for (int r = 0; r < n; ++r)
            higher += moves[r].Score > score;
        if (order[k] < higher) return -1;
        while (k + 1 < count && moves[order[k + 1]].Score == score)
            ++k;
    }
    for (int k = 0; k < count; ++k)
        order[k] += first;
    return count;
}

QUORVANE_SEARCH_CLONES void TChessEngine::StoreBestLine(std::uint32_t move)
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

QUORVANE_SEARCH_CLONES void TChessEngine::MarkBestLineMove()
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
QUORVANE_SEARCH_CLONES void TChessEngine::PickBestMove(int i)
{
    MoveOrder& order = FOrder[Ply];
    if (order.Base < 0) {
        const int n = PlyEndMove[Ply] - i;
        if (i - PlyFirstMove[Ply] < 2 || n <= 8 || n > 64) {
            // Swapped even with itself: the first is the highest in no pattern to learn.
            const int best = i + FirstHighestScore(MoveStack + i, n);
            std::swap(MoveStack[i], MoveStack[best]);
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
QUORVANE_SEARCH_CLONES void TChessEngine::SortIntoGroups(int first, int n)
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
