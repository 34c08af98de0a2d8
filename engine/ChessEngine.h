// TChessEngine: the computer opponent's board, move generator, evaluation and search.
//
// Plain C++ on fixed arrays of 32-bit integers; nothing is allocated while it searches. The
// search thread of a board runs one of these (it derives from it); the command-line engine
// and the tests drive it directly. Everything but StopRequested belongs to the thread that
// searches; StopRequested may be set from any thread to abandon a running search.
#pragma once

#include "chess/CastlingAndEnPassant.h"
#include "chess/ChessTypes.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The search and everything it calls are made twice: for any x86-64 processor, and for those of
// the x86-64-v3 level, whose instructions count, scan and clear the bits of the move generator's
// sets in one step each. The version for the processor the program runs on is picked as the
// program loads (the definitions carry the mark; calls go through the pick). Not in the
// sanitizers' builds, whose run-time starts only after that pick.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)          \
    && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define QUORVANE_SEARCH_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define QUORVANE_SEARCH_CLONES
#endif

namespace quorvane {

// The engine numbers the squares 0 ... 63 (a8 = 0, h1 = 63); the rules number them 1 ... 64.
// None becomes -1, and anything outside 0 ... 63 becomes None.
inline constexpr int EngineSquare(Square s) { return Num(s) - 1; }
inline constexpr Square RulesSquare(int engineSquare) { return ToSquare(engineSquare + 1); }

// Colour codes of the engine board; an empty square holds NoColor. The two sides are always 0
// and 1, so the other side is the colour XOR 1 (Other).
enum EngineColor : std::int32_t { White = 0, Black = 1, NoColor = 6 };
// Piece codes of the engine board; an empty square holds NoPiece.
enum EnginePiece : std::int32_t {
    Pawn = 0,
    Knight = 1,
    Bishop = 2,
    Rook = 3,
    Queen = 4,
    King = 5,
    NoPiece = 6
};
constexpr EngineColor Other(EngineColor c) { return EngineColor(c ^ 1); }

// File 0 ... 7 (a ... h) and rank 1 ... 8 of an engine square.
constexpr int FileOf(int s) { return s & 7; }
constexpr int RankOf(int s) { return 8 - s / 8; }

// Move flags.
constexpr int MoveCapture = 1, MoveCastle = 2, MoveEnPassant = 4, MovePawnDouble = 8, MovePawn = 16,
              MovePromote = 32;
// The flag combinations the generators produce.
constexpr int QuietMove = 0;
constexpr int PieceCapture = MoveCapture;
constexpr int CastlingMove = MoveCastle;
constexpr int PawnPush = MovePawn;
constexpr int PawnCapture = MovePawn | MoveCapture;
constexpr int PawnDoublePush = MovePawn | MovePawnDouble;
constexpr int EnPassantCapture = MovePawn | MoveCapture | MoveEnPassant;
constexpr int PromotionPush = PawnPush | MovePromote;
constexpr int PromotionCapture = PawnCapture | MovePromote;

// Castling rights of the engine board: the bit values of CastleSet.
constexpr std::int32_t WhiteKingSideBit = 1 << WhiteKingSide;
constexpr std::int32_t WhiteQueenSideBit = 1 << WhiteQueenSide;
constexpr std::int32_t BlackKingSideBit = 1 << BlackKingSide;
constexpr std::int32_t BlackQueenSideBit = 1 << BlackQueenSide;
constexpr std::int32_t AllCastlingBits
    = WhiteKingSideBit | WhiteQueenSideBit | BlackKingSideBit | BlackQueenSideBit;

// The squares of one castling move: the king's two-square step, the rook's jump over it, the
// squares between king and rook that must be empty, and the squares the king crosses and reaches
// that must not be attacked.
struct CastlingSquares {
    EngineColor Side;
    std::int32_t Right;
    int KingFrom, KingTo;
    int RookFrom, RookTo;
    int MustBeEmpty[3];
    int EmptyCount;
    int NotAttacked[2];
};

// The engine's form of a castling route, made at compile time.
constexpr CastlingSquares EngineCastling(const CastlingRoute& route)
{
    CastlingSquares c {};
    c.Side = route.White ? White : Black;
    c.Right = std::int32_t(1) << route.Right;
    c.KingFrom = EngineSquare(route.KingFrom);
    c.KingTo = EngineSquare(route.KingTo);
    c.RookFrom = EngineSquare(route.RookFrom);
    c.RookTo = EngineSquare(route.RookTo);
    for (Square s : route.Between)
        if (s != Square::None) c.MustBeEmpty[c.EmptyCount++] = EngineSquare(s);
    c.NotAttacked[0] = EngineSquare(route.RookTo);
    c.NotAttacked[1] = EngineSquare(route.KingTo);
    return c;
}

// In the order the generator produces them: White king side, queen side, Black king side,
// queen side.
inline constexpr CastlingSquares CastlingTable[4]
    = { EngineCastling(CastlingRoutes[0]), EngineCastling(CastlingRoutes[1]),
          EngineCastling(CastlingRoutes[2]), EngineCastling(CastlingRoutes[3]) };

// The castling move whose king goes to that square, or nullptr.
constexpr const CastlingSquares* CastlingTo(int kingTo)
{
    for (const CastlingSquares& c : CastlingTable)
        if (c.KingTo == kingTo) return &c;
    return nullptr;
}

// One entry of the move stack. The first four bytes form the move code: From in the lowest
// byte, then To, Promote and Flags in the highest.
struct EngineMove {
    std::uint8_t From;
    std::uint8_t To;
    std::uint8_t Promote; // piece code 1 ... 4 a pawn becomes, 0 when not a promotion
    std::uint8_t Flags;
    std::int32_t Score; // ordering score

    std::uint32_t Code() const
    {
        return std::uint32_t(From) | std::uint32_t(To) << 8 | std::uint32_t(Promote) << 16
            | std::uint32_t(Flags) << 24;
    }
};

constexpr int MoveFrom(std::uint32_t code) { return int(code & 0xFF); }
constexpr int MoveTo(std::uint32_t code) { return int((code >> 8) & 0xFF); }
constexpr int MovePromoteOf(std::uint32_t code) { return int((code >> 16) & 0xFF); }
constexpr int MoveFlags(std::uint32_t code) { return int((code >> 24) & 0xFF); }

// What a move changes on the engine board besides the squares' arrays and the side to move: taking
// back a move copies it back whole.
struct alignas(16) EngineBoardSets {
    // Sets of squares, bit s for square s, kept in step with SquareColor and SquarePiece by
    // LoadPosition, DoMove and UndoMove (change the board only through them).
    std::uint64_t PieceBits[2][6];
    std::uint64_t ColorBits[2];
    // The sum of ScoreTable over each colour's pieces, kept in step with the board by
    // LoadPosition, BuildScoreTables, DoMove and UndoMove.
    std::int32_t PlacementScore[2];
    std::int32_t CastleRights;
    std::int32_t EpSquare;
    std::int32_t HalfMoveClock;
};

#ifdef __SSE2__
template <typename T, std::size_t... Chunk>
inline void CopyChunks(T& to, const T& from, std::index_sequence<Chunk...>)
{
    const __m128i* source = reinterpret_cast<const __m128i*>(&from);
    __m128i* target = reinterpret_cast<__m128i*>(&to);
    const __m128i chunks[] = { _mm_load_si128(source + Chunk)... };
    (_mm_store_si128(target + Chunk, chunks[Chunk]), ...);
}
#endif

// Copies a structure whole, 16 bytes at a time, written out without a loop (left to itself, or
// given a loop, the compiler may copy it with a string move, whose start costs more than the copy).
template <typename T> inline void CopyWhole(T& to, const T& from)
{
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) >= 16 && sizeof(T) % 16 == 0);
#ifdef __SSE2__
    CopyChunks(to, from, std::make_index_sequence<sizeof(T) / 16>());
#else
    to = from;
#endif
}

// The engine copies its sets whole into and out of its base: a plain structure's tail padding is
// never lent to a derived class's members.
static_assert(std::is_trivial_v<EngineBoardSets> && std::is_standard_layout_v<EngineBoardSets>);

struct UndoRecord {
    std::uint32_t Move;
    EnginePiece Captured; // what stood on To, NoPiece when empty (also en passant)
    EngineBoardSets Before; // before the move (after the rook's part of castling)
};

class TChessEngine : public EngineBoardSets {
public:
    static constexpr int MaxPly = 64; // entries of every per-ply table
    static constexpr int MoveStackSize = 4096;
    static constexpr int MaxMovesInPosition = 256; // room a generation needs on the stack
    static constexpr int MaxSearchDepth = 8; // the board's deepest level
    static constexpr int Infinity = 10000; // the search window, and the mate score

    TChessEngine();
    TChessEngine(const TChessEngine&) = delete;
    TChessEngine& operator=(const TChessEngine&) = delete;

    // The board fields LoadPosition reads, and the board's search depth. Set once.
    void SetPositionFields(const TPositionFields& fields) { FFields = fields; }
    void SetSearchDepthField(const std::int32_t* depth) { FSearchDepth = depth; }

    // ---- Engine board and move generation -----------------------------------------------
    void LoadTables();
    void LoadPosition();
    void GenerateAllMoves();
    void GenerateCaptures();
    void AddMove(int from, int to, int flags);
    void AddEnPassantCaptures(int towardsA, int towardsH);
    void AddPromotions(int from, int to, int flags);
    bool DoMove(std::uint32_t move);
    void UndoMove();
    bool KingAttacked(EngineColor color) const;
    bool SquareAttacked(int target, EngineColor color) const;

    // True when the loaded position has exactly one king a side and no pawn on the first or the
    // last rank. Any other position has no move for the engine: CalculateMove does not search
    // it, RootHasLegalMove and RootMoves find nothing.
    bool PositionPlayable() const { return FPlayable; }
    // The legal moves of the side to move in the engine board's root position, in generation
    // order, each promotion piece its own move (uses the root's move list; call it between
    // searches).
    std::vector<std::uint32_t> RootMoves();

    // ---- Evaluation -------------------------------------------------------------------------
    void BuildScoreTables();
    std::int32_t EvaluatePosition();

    // ---- Search -----------------------------------------------------------------------------
    // LoadPosition, BuildScoreTables, then the iterative deepening to the board's depth. The
    // chosen move is BestLine[0][0] afterwards (unless StopRequested was set).
    void CalculateMove();
    // CalculateMove on a position already taken by LoadPosition, to the given depth (the
    // board's, read with the position).
    void CalculateLoadedMove(int depth);
    // The board's search depth as the search takes it.
    int BoardSearchDepth() const { return FSearchDepth ? *FSearchDepth : 1; }
    // The search half of CalculateMove, to the given depth (nothing for a position that is not
    // playable).
    void SearchToDepth(int depth);
    std::int32_t AlphaBeta(std::int32_t alpha, std::int32_t beta, std::int32_t depth);
    std::int32_t QuiescenceSearch(std::int32_t alpha, std::int32_t beta);
    void MarkBestLineMove();
    void PickBestMove(int i);

    // True when the side to move in the engine board's root position has a legal move
    // (uses the root's move list; call it between searches).
    bool RootHasLegalMove();

    // Counts the leaf nodes of the move tree to the given depth from the current engine board
    // (each promotion piece counts). Uses the same generator and DoMove as the search. A set
    // StopRequested abandons the count (the result is then incomplete).
    std::uint64_t Perft(int depth);

    // Limits of the next searches (a chess program's clock): a search stops by itself once it
    // has searched that many nodes or the deadline has passed, but only from its second
    // iteration on (the first always completes, unless a hard limit ends it). Without limits
    // (the default) a search goes to its depth; a stopped search's last iteration is
    // incomplete, as with StopRequested.
    void SetSearchLimits(
        std::uint64_t nodes, const std::chrono::steady_clock::time_point* deadline);
    // Hard limits of the next searches: no search passes that many nodes or runs past the
    // deadline, from its first node on (the first iteration too). 0 and nullptr: none.
    void SetHardLimits(std::uint64_t nodes, const std::chrono::steady_clock::time_point* deadline);
    void ClearSearchLimits()
    {
        SetSearchLimits(0, nullptr);
        SetHardLimits(0, nullptr);
    }

    // Whether searches keep capture searches' outcomes to give them again (see
    // KeptCaptureSearch); the outcome of every search is the same either way.
    bool KeepCaptureSearches = true;

    // Called after every completed iteration with its depth and root score. Optional.
    std::function<void(int depth, std::int32_t score)> OnIterationDone;

    // ---- Engine board -----------------------------------------------------------------------
    EngineColor SquareColor[64];
    EnginePiece SquarePiece[64];
    EngineColor SideToMove;
    EngineColor Opponent;
    std::int32_t Ply;
    // The castling rights, en passant square, half-move clock, bit sets and placement sums are
    // those of EngineBoardSets.

    // Past its size, room for the eight entries the picks read at once from near a ply's end.
    EngineMove MoveStack[MoveStackSize + 8];
    std::int32_t PlyFirstMove[MaxPly];
    std::int32_t PlyEndMove[MaxPly];
    UndoRecord UndoStack[MaxPly];
    // Whether the side to move is in check at each ply: 1, 0, or -1 when not yet known. A
    // move makes the next ply's unknown; LoadPosition makes every ply's unknown (so does
    // anything else that changes the board outside DoMove and UndoMove).
    std::int8_t CheckAtPly[MaxPly];
    // In check: whether EvasionMask holds the ply's squares that can end the check.
    bool EvasionKnown[MaxPly];
    std::uint64_t EvasionMask[MaxPly];

    // ---- Constant tables --------------------------------------------------------------------
    std::int32_t Mailbox120[120];
    std::int32_t Mailbox64[64];
    bool SlidingPiece[6];
    std::int32_t DirectionCount[6];
    std::int32_t Directions[6][8];
    std::int32_t CastleMask[64];

    // ---- Evaluation tables ------------------------------------------------------------------
    std::int32_t ScoreTable[2][6][64];
    // The placement sums are those of EngineBoardSets.

    // ---- Search state -----------------------------------------------------------------------
    std::int32_t History[64][64];
    std::uint32_t BestLine[MaxPly][MaxPly];
    std::int32_t BestLineLength[MaxPly];
    bool FollowBestLine;
    std::atomic<bool> StopRequested { false };
    // Entries of AlphaBeta and QuiescenceSearch since the search began.
    std::uint64_t Nodes;

    // ---- Speed-ups that change no result ----------------------------------------------------
    // The bit sets of the pieces are those of EngineBoardSets.
    // Squares from which a knight or king reaches s; squares from which a pawn of a colour
    // attacks s; the squares along each of the eight queen directions from s.
    std::uint64_t LeaperReach[6][64];
    std::uint64_t PawnAttackers[2][64];
    std::uint64_t Ray[8][64];
    // The squares on the eight rays from s together, on its four diagonal and its four
    // straight rays; the squares strictly between two squares on one line (none otherwise).
    std::uint64_t KingLines[64];
    std::uint64_t DiagonalLines[64];
    std::uint64_t StraightLines[64];
    std::uint64_t Between[64][64];
    // The ray (0 ... 7, in the queen's order of directions) on which t lies from s, or -1.
    std::int8_t RayFrom[64][64];
    bool RayDiagonal[8];
    bool RayUp[8];
    // The ray of each direction of a piece (for the sliders: Ray's index of Directions[p][i]).
    std::int32_t SliderRay[6][8];

    static constexpr std::uint64_t Bit(int s) { return std::uint64_t(1) << s; }
    static int LowestSquare(std::uint64_t bits) { return __builtin_ctzll(bits); }
    static int HighestSquare(std::uint64_t bits) { return 63 - __builtin_clzll(bits); }
    // The set's lowest or highest bit alone, none for an empty set; without a branch.
    static std::uint64_t LowestBit(std::uint64_t bits) { return bits & (std::uint64_t(0) - bits); }
    static std::uint64_t HighestBit(std::uint64_t bits)
    {
        return Bit(HighestSquare(bits | 1)) & (std::uint64_t(0) - std::uint64_t(bits != 0));
    }

    // The side to move is in check and has exactly one king (on that square). The squares where
    // a piece other than the king may end the check: the only checking piece's and those between
    // it and the king; none in a double check. Worked out once per ply.
    std::uint64_t EvasionSquares(int king);
    // The order in which the picks of the current ply from first on (PickBestMove, nothing
    // picked yet from first on) would reach the moves that may end the check (a king move, en
    // passant, or a move to one of the evasion squares), where it can be told without picking:
    // writes their move stack indices to order and returns their count, or -1.
    int EvasionOrder(int first, std::uint64_t evasions, int king, int* order) const;

private:
    void BuildAttackMasks();
    void RebuildBitboards();
    // Inlined into DoMove, its only caller on the search's path.
    __attribute__((always_inline)) inline void MakeMove(std::uint32_t move);
    bool LeavesKingAttacked(int from, int to, int flags) const;
    // LeavesKingAttacked for a move that is neither by the king nor en passant, when the king is
    // not attacked or the move takes the only checking piece or steps between it and the king.
    __attribute__((always_inline)) inline bool OpensLineToKing(int king, int from, int to) const;
    // SquareAttacked by the pieces of that colour on the kept squares, over the given occupied
    // squares.
    bool AttackedThrough(
        int target, EngineColor color, std::uint64_t occupied, std::uint64_t kept) const;
    void SumPlacementScores();
    // Empties a square, in the arrays, the bit sets and the placement sums.
    void Clear(int s)
    {
        const EnginePiece piece = SquarePiece[s];
        if (piece != NoPiece) {
            const EngineColor color = SquareColor[s];
            PieceBits[color][piece] &= ~Bit(s);
            ColorBits[color] &= ~Bit(s);
            PlacementScore[color] -= ScoreTable[color][piece][s];
        }
        SquareColor[s] = NoColor;
        SquarePiece[s] = NoPiece;
    }
    // Puts a piece on a square, in place of whatever stood there.
    void Put(int s, EngineColor color, EnginePiece piece)
    {
        Clear(s);
        SquareColor[s] = color;
        SquarePiece[s] = piece;
        PieceBits[color][piece] |= Bit(s);
        ColorBits[color] |= Bit(s);
        PlacementScore[color] += ScoreTable[color][piece][s];
    }

    // The pawn terms of the evaluation depend on the pawns alone and recur all through a
    // search: they are kept in a table by the two pawn sets (an entry answers only for exactly
    // its own sets), and forgotten with every new ScoreTable.
    struct PawnStructure {
        std::uint64_t Pawns[2]; // both full: nothing kept
        std::int32_t Score[2]; // doubled, isolated and passed pawns, per colour
        std::uint8_t Files[2]; // bit f: the colour has a pawn on file f
    };
    const PawnStructure& PawnTerms()
    {
        const std::uint64_t white = PieceBits[White][Pawn], black = PieceBits[Black][Pawn];
        const std::uint64_t key = (white ^ (black * 0x9E3779B97F4A7C15ull)) * 0xD6E8FEB86659FD93ull;
        PawnStructure& p = FPawnTable[key >> (64 - PawnTableBits)];
        if (p.Pawns[White] != white || p.Pawns[Black] != black) WorkOutPawnTerms(p);
        return p;
    }
    // Fills the entry for the board's pawn sets.
    void WorkOutPawnTerms(PawnStructure& p);
    void ForgetPawnTerms();
    static constexpr int PawnTableBits = 11;
    PawnStructure FPawnTable[1 << PawnTableBits];

    // True when a node at the current ply has no room left in the per-ply tables or the move
    // stack: the search then scores it statically instead of going deeper.
    bool AtTableLimit() const;
    // The move loop shared by AlphaBeta (with history) and QuiescenceSearch (without).
    // Inlined into both callers (and so made in each of their versions).
    template <bool Quiescence>
    __attribute__((always_inline)) inline std::int32_t SearchMoves(
        std::int32_t alpha, std::int32_t beta, std::int32_t depth, bool& legal, bool& cutoff);
    void StoreBestLine(std::uint32_t move);

    // The moves of a ply from Base on, by groups of equal score from the highest, each group
    // the set of its positions (relative to Base); Base is -1 until a node sorts its moves.
    struct MoveOrder {
        int Base;
        int Current; // the highest group that may still hold a move
        std::uint64_t Members[64];
        std::int8_t GroupOf[64];
    };
    void SortIntoGroups(int first, int n);
    MoveOrder FOrder[MaxPly];

    // Capture searches recur: the same position with the same window at the same ply, reached by
    // captures in another order, or again a few moves later. Such a search's outcome follows from
    // those alone, except where one of its positions is in check (the evasions are ordered by the
    // history counters) and where it meets the end of the per-ply tables or the move stack. So
    // the outcomes of searches that end without a best line of their own are kept (score and
    // nodes searched) and given again instead of searching the same moves again, as long as the
    // history counters have not changed since where they matter. The entry is the search's key:
    // the position (exactly), window, ply and search; then what was found.
    struct alignas(64) KeptCaptureSearch {
        std::uint64_t Occupied[2]; // by colour
        std::uint64_t Kinds[3]; // bit k of the piece code, on the occupied squares
        std::uint32_t Extra; // side to move, en passant square, castling rights, ply
        std::int16_t Alpha, Beta;
        std::uint16_t Search; // FSearchNumber; 0 in an empty entry
        std::int16_t Score;
        std::uint32_t Nodes; // below the search's own node
        std::uint32_t History; // FHistoryVersion, or NoHistory when they did not matter
        std::uint16_t StackUse; // entries of the move stack from its own on that it reached
    };
    static constexpr std::uint32_t NoHistory = ~std::uint32_t(0);
    static constexpr int KeptSearchBits = 14;
    // Fills the key of the capture search of the current position, window and ply, and returns
    // its entry's index.
    std::uint32_t KeptSearchKey(
        std::int32_t alpha, std::int32_t beta, KeptCaptureSearch& key) const;
    // The table of kept searches, made (zeroed) at the first search. It lies on one large page
    // of the system's where there is one: one page fault and one address translation for the
    // whole table instead of one per 4 KiB.
    class KeptTable {
    public:
        KeptTable() = default;
        KeptTable(const KeptTable&) = delete;
        KeptTable& operator=(const KeptTable&) = delete;
        ~KeptTable();
        void Make(std::size_t entries);
        bool Made() const { return FEntries != nullptr; }
        KeptCaptureSearch& operator[](std::size_t i) { return FEntries[i]; }
        KeptCaptureSearch* begin() { return FEntries; }
        KeptCaptureSearch* end() { return FEntries + FCount; }

    private:
        KeptCaptureSearch* FEntries = nullptr; // the start of the mapping
        std::size_t FCount = 0;
        std::size_t FMappingSize = 0;
    };
    KeptTable FKeptSearches;
    bool FKeeping = false; // while SearchToDepth runs, with KeepCaptureSearches
    std::uint16_t FSearchNumber = 0;
    std::uint32_t FHistoryVersion = 0;
    // Counts of what makes a capture search's outcome depend on more than its key: positions in
    // check (the history counters), nodes at the end of the per-ply tables; and the highest first
    // move stack entry of a node since the current capture search began.
    std::uint64_t FEvasionNodes = 0;
    std::uint64_t FTableLimitNodes = 0;
    std::int32_t FStackHigh = 0;

    // True when a limit of the search has been reached (the clock is read every
    // ClockCheckInterval nodes; a kept capture search counts as one of them, however many
    // nodes it stands for).
    bool LimitReached()
    {
        if (!FLimitsLive) return false;
        if (Nodes >= FNodeLimit) return true;
        if (!FHasDeadline || --FClockCountdown > 0) return false;
        FClockCountdown = ClockCheckInterval;
        return std::chrono::steady_clock::now() >= FDeadline;
    }
    // Makes the limits of the first iteration (the hard ones) or of the later ones (the
    // nearer of each pair) the live ones.
    void ApplyLimits(bool firstIteration);

    static constexpr int ClockCheckInterval = 1024;
    struct Limits {
        std::uint64_t Nodes = 0; // 0: none
        bool HasDeadline = false;
        std::chrono::steady_clock::time_point Deadline;
    };
    Limits FSoftLimits, FHardLimits;
    std::uint64_t FNodeLimit = ~std::uint64_t(0);
    bool FHasDeadline = false;
    std::chrono::steady_clock::time_point FDeadline;
    int FClockCountdown = ClockCheckInterval;
    bool FLimitsLive = false;
    TPositionFields FFields;
    const std::int32_t* FSearchDepth = nullptr;
    bool FPlayable = false;
};

} // namespace quorvane
