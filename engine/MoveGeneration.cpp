// The engine board: constant tables, loading the board's position, move generation, making and
// taking back moves, and the attack tests.
#include "engine/ChessEngine.h"

#include <cstring>
#include <utility>

namespace quorvane {

namespace {

constexpr bool RayDiagonalStep(int step)
{
    return step == -11 || step == -9 || step == 9 || step == 11;
}

// Ordering score of a capture or promotion, above every history count.
constexpr std::int32_t CaptureOrderBase = 1000000;

constexpr EnginePiece PieceOfLetter(char c)
{
    switch (ToLowerAscii(c)) {
    case 'p':
        return Pawn;
    case 'n':
        return Knight;
    case 'b':
        return Bishop;
    case 'r':
        return Rook;
    case 'q':
        return Queen;
    case 'k':
        return King;
    default:
        return NoPiece;
    }
}

// The rank a side's pawns start from, and the rank before their last.
constexpr int SecondRank(EngineColor side) { return side == White ? 2 : 7; }
constexpr int SeventhRank(EngineColor side) { return side == White ? 7 : 2; }
constexpr int LastRank(EngineColor side) { return side == White ? 8 : 1; }

} // namespace

TChessEngine::TChessEngine()
{
    for (int s = 0; s < 64; ++s) {
        SquareColor[s] = NoColor;
        SquarePiece[s] = NoPiece;
    }
    SideToMove = White;
    Opponent = Black;
    CastleRights = 0;
    EpSquare = -1;
    HalfMoveClock = 0;
    Ply = 0;
    std::memset(MoveStack, 0, sizeof MoveStack);
    std::memset(PlyFirstMove, 0, sizeof PlyFirstMove);
    std::memset(PlyEndMove, 0, sizeof PlyEndMove);
    std::memset(UndoStack, 0, sizeof UndoStack);
    std::memset(CheckAtPly, -1, sizeof CheckAtPly);
    std::memset(EvasionKnown, 0, sizeof EvasionKnown);
    for (MoveOrder& order : FOrder)
        order.Base = -1;
    std::memset(ScoreTable, 0, sizeof ScoreTable);
    ForgetPawnTerms();
    std::memset(History, 0, sizeof History);
    std::memset(BestLine, 0, sizeof BestLine);
    std::memset(BestLineLength, 0, sizeof BestLineLength);
    FollowBestLine = false;
    Nodes = 0;
    LoadTables();
    RebuildBitboards();
}

void TChessEngine::LoadTables()
{
    for (int i = 0; i < 120; ++i) {
        const int r = i / 10, c = i % 10;
        Mailbox120[i] = (r >= 2 && r <= 9 && c >= 1 && c <= 8) ? (r - 2) * 8 + (c - 1) : -1;
    }
    for (int s = 0; s < 64; ++s)
        Mailbox64[s] = 21 + 10 * (s / 8) + (s % 8);

    const bool sliding[6] = { false, false, true, true, true, false };
    const std::int32_t counts[6] = { 0, 8, 4, 4, 8, 8 };
    // clang-format off
    const std::int32_t directions[6][8] = {
        {   0,   0,   0,   0,  0,  0,  0,  0 },
        { -21, -19, -12,  -8,  8, 12, 19, 21 },
        { -11,  -9,   9,  11,  0,  0,  0,  0 },
        { -10,  -1,   1,  10,  0,  0,  0,  0 },
        { -11, -10,  -9,  -1,  1,  9, 10, 11 },
        { -11, -10,  -9,  -1,  1,  9, 10, 11 },
    };
    // clang-format on
    std::memcpy(SlidingPiece, sliding, sizeof sliding);
    std::memcpy(DirectionCount, counts, sizeof counts);
    std::memcpy(Directions, directions, sizeof directions);

    BuildAttackMasks();

    // A move from or to a king's or rook's home square drops the rights that need it there.
    for (int s = 0; s < 64; ++s)
        CastleMask[s] = AllCastlingBits;
    for (const CastlingSquares& c : CastlingTable) {
        CastleMask[c.KingFrom] &= ~c.Right;
        CastleMask[c.RookFrom] &= ~c.Right;
    }
}

void TChessEngine::LoadPosition()
{
    const BoardArray& chars = *FFields.BoardChars;
    for (int s = 0; s < 64; ++s) {
        const char c = chars[size_t(Num(RulesSquare(s)))];
        const int color = PieceColorOfLetter(c);
        SquareColor[s] = color == 1 ? White : color == 0 ? Black : NoColor;
        SquarePiece[s] = PieceOfLetter(c);
        // A letter that is a piece by colour but names no piece, or the reverse, is nothing
        // the generator could handle: such a square counts as empty.
        if ((SquareColor[s] == NoColor) != (SquarePiece[s] == NoPiece)) {
            SquareColor[s] = NoColor;
            SquarePiece[s] = NoPiece;
        }
    }
    RebuildBitboards();
    SideToMove = *FFields.WhiteToMove ? White : Black;
    Opponent = Other(SideToMove);

    // Without exactly one king a side the rules and the engine disagree about check (the rules
    // count a missing king as attacked and look at the first of several), and the search can
    // explode: such a position has no move for the engine.
    // Nor is a position with a pawn on the first or the last rank, which no game reaches.
    constexpr std::uint64_t EndRanks = 0xFFull | 0xFFull << 56;
    FPlayable = __builtin_popcountll(PieceBits[White][King]) == 1
        && __builtin_popcountll(PieceBits[Black][King]) == 1
        && !((PieceBits[White][Pawn] | PieceBits[Black][Pawn]) & EndRanks);

    // Castling is generated from the rights alone, so a right is kept only while its king and
    // rook stand on their home squares.
    auto at = [this](int s, EngineColor color, EnginePiece piece) {
        return SquareColor[s] == color && SquarePiece[s] == piece;
    };
    const std::int32_t rights = FFields.CastlingAllowed->Bits();
    CastleRights = 0;
    for (const CastlingSquares& c : CastlingTable) {
        if ((rights & c.Right) && at(c.KingFrom, c.Side, King) && at(c.RookFrom, c.Side, Rook))
            CastleRights |= c.Right;
    }

    // An en passant square is kept only where the last move can have been a double step of
    // the opponent's pawn.
    const auto kingAttackedWith = [this](Square from, Square to) {
        const std::uint64_t kings = PieceBits[SideToMove][King];
        if (!kings) return false;
        const int king = LowestSquare(kings), f = EngineSquare(from), t = EngineSquare(to);
        // The piece on from is the opponent's pawn: back on to, it attacks as a pawn from there,
        // and it blocks the lines through to instead of those through from.
        const std::uint64_t occupied = ((ColorBits[White] | ColorBits[Black]) & ~Bit(f)) | Bit(t);
        return (PawnAttackers[Opponent][king] & Bit(t))
            || AttackedThrough(king, Opponent, occupied, ~Bit(f));
    };
    const Square ep = *FFields.EnPassant;
    const bool epPossible = EnPassantPossible(
        ep, SideToMove == White,
        [this](Square s) { return SquarePiece[EngineSquare(s)] == NoPiece; },
        [&](Square s) { return at(EngineSquare(s), Opponent, Pawn); }, kingAttackedWith);
    EpSquare = epPossible ? EngineSquare(ep) : -1;

    HalfMoveClock = 0;
    Ply = 0;
    PlyFirstMove[0] = 0;
    std::memset(CheckAtPly, -1, sizeof CheckAtPly);
    std::memset(EvasionKnown, 0, sizeof EvasionKnown);
}

// The en passant captures, after every other move of the node: the own pawns that stand beside
// the pawn which has just passed the square. towardsA and towardsH are the side's two capture
// steps.
QUORVANE_SEARCH_CLONES void TChessEngine::AddEnPassantCaptures(int towardsA, int towardsH)
{
    if (EpSquare == -1) return;
    const int e = EpSquare;
    auto ownPawn = [this](int s) {
        return s >= 0 && s < 64 && SquareColor[s] == SideToMove && SquarePiece[s] == Pawn;
    };
    if (FileOf(e) != 0 && ownPawn(e - towardsH)) AddMove(e - towardsH, e, EnPassantCapture);
    if (FileOf(e) != 7 && ownPawn(e - towardsA)) AddMove(e - towardsA, e, EnPassantCapture);
}

// The captures and promotions of the full generation, in its order and with its scores, found
// from the bit sets: only pawns that can take or promote are looked at, and a slider's captures
// are the opponent's pieces on its lines with nothing between, in the order of its directions
// (every slider's directions come in the queen's order of rays).
QUORVANE_SEARCH_CLONES void TChessEngine::GenerateCaptures()
{
    FOrder[Ply].Base = -1;
    EngineMove* m = MoveStack + PlyFirstMove[Ply];
    const EngineColor side = SideToMove;
    const int forward = side == White ? -8 : 8;
    const int towardsA = side == White ? -9 : 7;
    const int towardsH = side == White ? -7 : 9;
    const std::uint64_t own = ColorBits[side], opponent = ColorBits[Opponent];
    const std::uint64_t occupied = own | opponent;
    auto capture = [&](int from, int to, int attacker) {
        m->From = std::uint8_t(from);
        m->To = std::uint8_t(to);
        m->Promote = 0;
        m->Flags = std::uint8_t(attacker == Pawn ? PawnCapture : PieceCapture);
        m->Score = CaptureOrderBase + 10 * SquarePiece[to] - attacker;
        ++m;
    };
    auto promotions = [&](int from, int to, int flags) {
        for (int piece = Knight; piece <= Queen; ++piece) {
            m->From = std::uint8_t(from);
            m->To = std::uint8_t(to);
            m->Promote = std::uint8_t(piece);
            m->Flags = std::uint8_t(flags | MovePromote);
            m->Score = CaptureOrderBase + 10 * piece;
            ++m;
        }
    };

    // The pawns with a capture towards the a-file or the h-file, and those about to promote (a
    // pawn on its last rank goes nowhere).
    constexpr std::uint64_t FileA = 0x0101010101010101ull, FileH = FileA << 7;
    constexpr std::uint64_t Rank8 = 0xFFull, Rank1 = Rank8 << 56;
    const std::uint64_t pawns = PieceBits[side][Pawn] & ~(side == White ? Rank8 : Rank1);
    const std::uint64_t takeA = side == White ? (opponent << 9) & ~FileA : (opponent >> 7) & ~FileA;
    const std::uint64_t takeH = side == White ? (opponent << 7) & ~FileH : (opponent >> 9) & ~FileH;
    const std::uint64_t seventh = side == White ? Rank8 << 8 : Rank1 >> 8;
    const std::uint64_t activePawns = pawns & (takeA | takeH | seventh);

    for (std::uint64_t pieces = (own & ~PieceBits[side][Pawn]) | activePawns; pieces;
         pieces &= pieces - 1) {
        const int s = LowestSquare(pieces);
        const EnginePiece p = SquarePiece[s];
        if (p == Pawn) {
            const bool a = takeA & Bit(s), h = takeH & Bit(s);
            if (seventh & Bit(s)) {
                if (a) promotions(s, s + towardsA, PawnCapture);
                if (h) promotions(s, s + towardsH, PawnCapture);
                if (!(occupied & Bit(s + forward))) promotions(s, s + forward, PawnPush);
            } else {
                if (a) capture(s, s + towardsA, Pawn);
                if (h) capture(s, s + towardsH, Pawn);
            }
        } else if (p == Knight || p == King) {
            for (std::uint64_t t = LeaperReach[p][s] & opponent; t; t &= t - 1)
                capture(s, LowestSquare(t), p);
        } else {
            const std::uint64_t lines = p == Bishop ? DiagonalLines[s]
                : p == Rook                         ? StraightLines[s]
                                                    : KingLines[s];
            std::uint64_t targets = lines & opponent;
            if (!targets) continue;
            // The nearest piece of each ray is the one with nothing between; one per ray.
            int onRay[8];
            unsigned rays = 0;
            for (; targets; targets &= targets - 1) {
                const int t = LowestSquare(targets);
                if (Between[s][t] & occupied) continue;
                const int d = RayFrom[s][t];
                onRay[d] = t;
                rays |= 1u << d;
            }
            for (; rays; rays &= rays - 1)
                capture(s, onRay[__builtin_ctz(rays)], p);
        }
    }
    PlyEndMove[Ply] = int(m - MoveStack);

    AddEnPassantCaptures(towardsA, towardsH);

    PlyFirstMove[Ply + 1] = PlyEndMove[Ply];
}

QUORVANE_SEARCH_CLONES void TChessEngine::GenerateAllMoves()
{
    FOrder[Ply].Base = -1;
    EngineMove* m = MoveStack + PlyFirstMove[Ply];
    const EngineColor side = SideToMove;
    // Forward is towards lower square numbers for White, higher for Black; the capture
    // towards the a-file is one step less (White) or more (Black) than straight on.
    const int forward = side == White ? -8 : 8;
    const int towardsA = side == White ? -9 : 7;
    const int towardsH = side == White ? -7 : 9;
    const std::uint64_t own = ColorBits[side], opponent = ColorBits[Opponent];
    const std::uint64_t occupied = own | opponent;
    auto add = [&](int from, int to, int flags, std::int32_t score) {
        m->From = std::uint8_t(from);
        m->To = std::uint8_t(to);
        m->Promote = 0;
        m->Flags = std::uint8_t(flags);
        m->Score = score;
        ++m;
    };
    auto capture = [&](int from, int to, int attacker) {
        add(from, to, attacker == Pawn ? PawnCapture : PieceCapture,
            CaptureOrderBase + 10 * SquarePiece[to] - attacker);
    };
    auto quiet = [&](int from, int to, int flags) { add(from, to, flags, History[from][to]); };
    auto promotions = [&](int from, int to, int flags) {
        for (int piece = Knight; piece <= Queen; ++piece) {
            m->From = std::uint8_t(from);
            m->To = std::uint8_t(to);
            m->Promote = std::uint8_t(piece);
            m->Flags = std::uint8_t(flags | MovePromote);
            m->Score = CaptureOrderBase + 10 * piece;
            ++m;
        }
    };
    // The side's pieces in square order, 0 ... 63; each piece's moves in the order of its
    // directions, outward along each (a knight's and a king's directions reach their squares
    // in square order).
    for (std::uint64_t pieces = own; pieces; pieces &= pieces - 1) {
        const int s = LowestSquare(pieces);
        const EnginePiece p = SquarePiece[s];
        if (p == Pawn) {
            const int rank = RankOf(s);
            if (rank == LastRank(side)) continue; // nowhere to go
            const bool a = FileOf(s) != 0 && (opponent & Bit(s + towardsA));
            const bool h = FileOf(s) != 7 && (opponent & Bit(s + towardsH));
            const bool push = !(occupied & Bit(s + forward));
            if (rank == SeventhRank(side)) {
                if (a) promotions(s, s + towardsA, PawnCapture);
                if (h) promotions(s, s + towardsH, PawnCapture);
                if (push) promotions(s, s + forward, PawnPush);
                continue;
            }
            if (a) capture(s, s + towardsA, Pawn);
            if (h) capture(s, s + towardsH, Pawn);
            if (!push) continue;
            quiet(s, s + forward, PawnPush);
            // Two squares only from the pawn's own second rank: a pawn standing on its first
            // rank (a set-up position) moves one square.
            if (rank == SecondRank(side) && !(occupied & Bit(s + 2 * forward)))
                quiet(s, s + 2 * forward, PawnDoublePush);
            continue;
        }
        if (p == Knight || p == King) {
            for (std::uint64_t t = LeaperReach[p][s] & ~own; t; t &= t - 1) {
                const int to = LowestSquare(t);
                if (opponent & Bit(to))
                    capture(s, to, p);
                else
                    quiet(s, to, QuietMove);
            }
            continue;
        }
        // Every slider's directions run downward first (towards a8), then upward.
        const int count = DirectionCount[p];
        for (int i = 0; i < count / 2; ++i) {
            const int d = SliderRay[p][i];
            const std::uint64_t ray = Ray[d][s];
            const std::uint64_t blockers = ray & occupied;
            // The empty squares down to the nearest piece (the highest), outward.
            const std::uint64_t nearest = HighestBit(blockers);
            std::uint64_t empty = ray & ~((nearest << 1) - std::uint64_t(nearest != 0));
            while (empty) {
                const int to = HighestSquare(empty);
                empty &= ~Bit(to);
                quiet(s, to, QuietMove);
            }
            if (nearest & opponent) capture(s, LowestSquare(nearest), p);
        }
        for (int i = count / 2; i < count; ++i) {
            const int d = SliderRay[p][i];
            const std::uint64_t ray = Ray[d][s];
            const std::uint64_t blockers = ray & occupied;
            // The empty squares up to the nearest piece (the lowest), outward.
            const std::uint64_t nearest = LowestBit(blockers);
            for (std::uint64_t empty = ray & (nearest - 1); empty; empty &= empty - 1)
                quiet(s, LowestSquare(empty), QuietMove);
            if (nearest & opponent) capture(s, LowestSquare(nearest), p);
        }
    }
    PlyEndMove[Ply] = int(m - MoveStack);

    for (const CastlingSquares& c : CastlingTable)
        if (c.Side == side && (CastleRights & c.Right)) AddMove(c.KingFrom, c.KingTo, CastlingMove);

    AddEnPassantCaptures(towardsA, towardsH);

    PlyFirstMove[Ply + 1] = PlyEndMove[Ply];
}

QUORVANE_SEARCH_CLONES void TChessEngine::AddMove(int from, int to, int flags)
{
    if ((flags & MovePawn) && RankOf(to) == LastRank(SideToMove)) {
        AddPromotions(from, to, flags);
        return;
    }
    EngineMove& m = MoveStack[PlyEndMove[Ply]++];
    m.From = std::uint8_t(from);
    m.To = std::uint8_t(to);
    m.Promote = 0;
    m.Flags = std::uint8_t(flags);
    m.Score = (flags & MoveCapture) ? CaptureOrderBase + 10 * SquarePiece[to] - SquarePiece[from]
                                    : History[from][to];
}

QUORVANE_SEARCH_CLONES void TChessEngine::AddPromotions(int from, int to, int flags)
{
    for (int piece = Knight; piece <= Queen; ++piece) {
        EngineMove& m = MoveStack[PlyEndMove[Ply]++];
        m.From = std::uint8_t(from);
        m.To = std::uint8_t(to);
        m.Promote = std::uint8_t(piece);
        m.Flags = std::uint8_t(flags | MovePromote);
        m.Score = CaptureOrderBase + 10 * piece;
    }
}

// A piece other than the king, leaving from for to, where the king was attacked by at most the
// piece on to, or by a piece whose line to reaches: only a piece of the opponent's on the king's
// line through from, nearest beyond it and moving along that line, can attack the king afterwards.
// Worked out without a branch (the answer is mostly no, in no pattern a processor could learn).
inline bool TChessEngine::OpensLineToKing(int king, int from, int to) const
{
    // Off the king's lines RayFrom is -1: any ray serves, the answer is no.
    const std::uint64_t onLine = KingLines[king] >> from & 1;
    const int d = RayFrom[king][from] & 7;
    const std::uint64_t occupied = ((ColorBits[White] | ColorBits[Black]) & ~Bit(from)) | Bit(to);
    const std::uint64_t blockers = Ray[d][king] & occupied;
    const std::uint64_t nearest = RayUp[d] ? LowestBit(blockers) : HighestBit(blockers);
    const std::uint64_t* theirs = PieceBits[Opponent];
    const std::uint64_t sliders = (RayDiagonal[d] ? theirs[Bishop] : theirs[Rook]) | theirs[Queen];
    return onLine & ((sliders & nearest & ~Bit(to)) != 0);
}

QUORVANE_SEARCH_CLONES bool TChessEngine::DoMove(std::uint32_t move)
{
    const int from = MoveFrom(move), to = MoveTo(move), flags = MoveFlags(move);
    const std::uint64_t kings = PieceBits[SideToMove][King];

    // Step 1: the rook's part of castling, after the conditions.
    if (flags & MoveCastle) {
        if (KingAttacked(SideToMove)) return false;
        const CastlingSquares* c = CastlingTo(to);
        if (!c) return false;
        for (int i = 0; i < c->EmptyCount; ++i)
            if (SquarePiece[c->MustBeEmpty[i]] != NoPiece) return false;
        for (int s : c->NotAttacked)
            if (SquareAttacked(s, Opponent)) return false;
        Put(c->RookTo, c->Side, Rook);
        Clear(c->RookFrom);
    } else if (!(kings & (kings - 1))) {
        // Step 9 first: with one king (or none) the attack on it after the move is seen
        // without making the move. A king not in check stays safe when a piece other than
        // the king leaves a square on none of the king's lines; a king in check stays in
        // check when a piece other than the king neither takes the only checking piece nor
        // steps between it and the king (en passant takes a second piece away).
        if (kings) {
            const int king = LowestSquare(kings);
            if (CheckAtPly[Ply] < 0) CheckAtPly[Ply] = KingAttacked(SideToMove);
            const bool plain = from != king && !(flags & MoveEnPassant);
            if (!plain) {
                if (LeavesKingAttacked(from, to, flags)) return false;
            } else {
                if (CheckAtPly[Ply] && !(EvasionSquares(king) & Bit(to))) return false;
                if (OpensLineToKing(king, from, to)) return false;
            }
        }
        MakeMove(move);
        return true;
    }

    MakeMove(move);
    // Step 9: a move that leaves the mover's king attacked is taken back.
    if (KingAttacked(Opponent)) {
        UndoMove();
        return false;
    }
    return true;
}

// Steps 2 to 8 of a move.
void TChessEngine::MakeMove(std::uint32_t move)
{
    const int from = MoveFrom(move), to = MoveTo(move), flags = MoveFlags(move);
    const int promote = MovePromoteOf(move);

    // Step 2 to 5: the undo record, rights, en passant square and clock.
    const EngineColor us = SideToMove, them = Opponent;
    const EnginePiece piece = SquarePiece[from], captured = SquarePiece[to];
    UndoRecord& undo = UndoStack[Ply];
    undo.Move = move;
    undo.Captured = captured;
    CopyWhole<EngineBoardSets>(undo.Before, *this);
    ++Ply;
    CheckAtPly[Ply] = -1;
    EvasionKnown[Ply] = false;
    CastleRights &= CastleMask[from] & CastleMask[to];
    if (flags & MovePawnDouble)
        EpSquare = us == White ? to + 8 : to - 8;
    else
        EpSquare = -1;
    HalfMoveClock = (flags & (MoveCapture | MovePawn)) ? 0 : HalfMoveClock + 1;

    // Step 6 to 8: the piece moves (the taken piece goes), an en passant victim goes, the
    // sides change. To holds no piece of the mover's.
    const EnginePiece placed = (flags & MovePromote) ? EnginePiece(promote) : piece;
    if (captured != NoPiece) {
        PieceBits[them][captured] &= ~Bit(to);
        ColorBits[them] &= ~Bit(to);
        PlacementScore[them] -= ScoreTable[them][captured][to];
    }
    PieceBits[us][piece] &= ~Bit(from);
    PieceBits[us][placed] |= Bit(to);
    ColorBits[us] = (ColorBits[us] & ~Bit(from)) | Bit(to);
    PlacementScore[us] += ScoreTable[us][placed][to] - ScoreTable[us][piece][from];
    SquareColor[to] = us;
    SquarePiece[to] = placed;
    SquareColor[from] = NoColor;
    SquarePiece[from] = NoPiece;
    if (flags & MoveEnPassant) Clear(us == White ? to + 8 : to - 8);
    std::swap(SideToMove, Opponent);
}

// The side to move is in check and has exactly one king (on that square). The squares where a
// piece other than the king may end the check: the only checking piece's and those between it
// and the king; none in a double check. Worked out once per ply.
QUORVANE_SEARCH_CLONES std::uint64_t TChessEngine::EvasionSquares(int king)
{
    if (EvasionKnown[Ply]) return EvasionMask[Ply];
    const std::uint64_t* theirs = PieceBits[Opponent];
    const std::uint64_t occupied = ColorBits[White] | ColorBits[Black];
    std::uint64_t checkers = (PawnAttackers[Opponent][king] & theirs[Pawn])
        | (LeaperReach[Knight][king] & theirs[Knight]) | (LeaperReach[King][king] & theirs[King]);
    const std::uint64_t sliders = (DiagonalLines[king] & (theirs[Bishop] | theirs[Queen]))
        | (StraightLines[king] & (theirs[Rook] | theirs[Queen]));
    for (std::uint64_t bits = sliders; bits; bits &= bits - 1) {
        const int s = LowestSquare(bits);
        if (!(Between[king][s] & occupied)) checkers |= Bit(s);
    }
    std::uint64_t mask = 0;
    if (checkers && !(checkers & (checkers - 1)))
        mask = checkers | Between[king][LowestSquare(checkers)];
    EvasionKnown[Ply] = true;
    EvasionMask[Ply] = mask;
    return mask;
}

// The side to move has exactly one king. The board after a move that is not castling differs
// in the occupied squares and the taken piece only; the promoted piece is the mover's own.
QUORVANE_SEARCH_CLONES bool TChessEngine::LeavesKingAttacked(int from, int to, int flags) const
{
    int king = LowestSquare(PieceBits[SideToMove][King]);
    if (king == from) king = to;
    std::uint64_t occupied = ((ColorBits[White] | ColorBits[Black]) & ~Bit(from)) | Bit(to);
    std::uint64_t taken = Bit(to);
    if (flags & MoveEnPassant) {
        const int victim = SideToMove == White ? to + 8 : to - 8;
        occupied &= ~Bit(victim);
        taken = Bit(victim);
    }
    return AttackedThrough(king, Opponent, occupied, ~taken);
}

QUORVANE_SEARCH_CLONES void TChessEngine::UndoMove()
{
    std::swap(SideToMove, Opponent);
    --Ply;
    const UndoRecord& u = UndoStack[Ply];
    const int from = MoveFrom(u.Move), to = MoveTo(u.Move), flags = MoveFlags(u.Move);
    const EngineColor us = SideToMove, them = Opponent;

    // The sets and sums come back whole; the squares one by one.
    CopyWhole<EngineBoardSets>(*this, u.Before);
    SquarePiece[from] = (flags & MovePromote) ? Pawn : SquarePiece[to];
    SquareColor[from] = us;
    SquarePiece[to] = u.Captured;
    SquareColor[to] = u.Captured == NoPiece ? NoColor : them;
    if (flags & MoveEnPassant) {
        const int victim = us == White ? to + 8 : to - 8;
        SquareColor[victim] = them;
        SquarePiece[victim] = Pawn;
    }

    // The rook's part of castling was made before the record: it goes back with its score.
    if (flags & MoveCastle) {
        if (const CastlingSquares* c = CastlingTo(to)) {
            Put(c->RookFrom, us, Rook);
            Clear(c->RookTo);
        }
    }
}

// The first king of that colour in square order is the lowest bit of its king set.
QUORVANE_SEARCH_CLONES bool TChessEngine::KingAttacked(EngineColor color) const
{
    const std::uint64_t kings = PieceBits[color][King];
    return kings && SquareAttacked(LowestSquare(kings), Other(color));
}

void TChessEngine::RebuildBitboards()
{
    std::memset(PieceBits, 0, sizeof PieceBits);
    std::memset(ColorBits, 0, sizeof ColorBits);
    for (int s = 0; s < 64; ++s) {
        if (SquarePiece[s] == NoPiece) continue;
        PieceBits[SquareColor[s]][SquarePiece[s]] |= Bit(s);
        ColorBits[SquareColor[s]] |= Bit(s);
    }
    SumPlacementScores();
}

QUORVANE_SEARCH_CLONES bool TChessEngine::SquareAttacked(int target, EngineColor color) const
{
    return AttackedThrough(target, color, ColorBits[White] | ColorBits[Black], ~std::uint64_t(0));
}

// Looks outward from the target for each kind of attacker among the pieces of that colour
// within the kept squares, over the given occupied squares; with the board's own occupied
// squares and all pieces the answer is the same as walking every piece of that colour towards
// the target.
QUORVANE_SEARCH_CLONES bool TChessEngine::AttackedThrough(
    int target, EngineColor color, std::uint64_t occupied, std::uint64_t kept) const
{
    const std::uint64_t* mine = PieceBits[color];
    if (PawnAttackers[color][target] & mine[Pawn] & kept) return true;
    if (LeaperReach[Knight][target] & mine[Knight] & kept) return true;
    if (LeaperReach[King][target] & mine[King] & kept) return true;

    // Sliders: those on a line of their kind with the target attack it when nothing stands
    // between.
    const std::uint64_t sliders = (DiagonalLines[target] & (mine[Bishop] | mine[Queen]))
        | (StraightLines[target] & (mine[Rook] | mine[Queen]));
    for (std::uint64_t bits = sliders & kept; bits; bits &= bits - 1)
        if (!(Between[target][LowestSquare(bits)] & occupied)) return true;
    return false;
}

QUORVANE_SEARCH_CLONES std::uint64_t TChessEngine::Perft(int depth)
{
    if (depth <= 0) return 1;
    if (AtTableLimit()) return 0;
    GenerateAllMoves();
    std::uint64_t count = 0;
    for (int i = PlyFirstMove[Ply]; i < PlyEndMove[Ply]; ++i) {
        if (depth > 1 && StopRequested.load(std::memory_order_relaxed)) break;
        if (!DoMove(MoveStack[i].Code())) continue;
        count += depth == 1 ? 1 : Perft(depth - 1);
        UndoMove();
    }
    return count;
}

void TChessEngine::BuildAttackMasks()
{
    std::memset(LeaperReach, 0, sizeof LeaperReach);
    std::memset(PawnAttackers, 0, sizeof PawnAttackers);
    std::memset(Ray, 0, sizeof Ray);
    for (int s = 0; s < 64; ++s) {
        const int mb = Mailbox64[s];
        for (int piece : { Knight, King }) {
            for (int d = 0; d < DirectionCount[piece]; ++d) {
                const int t = Mailbox120[mb + Directions[piece][d]];
                if (t != -1) LeaperReach[piece][s] |= Bit(t);
            }
        }
        // A white pawn on s attacks s - 9 and s - 7 (up-left, up-right); so the white pawns
        // that attack s stand down-right (+11) and down-left (+9) of it, and the reverse for
        // Black.
        for (int step : { 9, 11 }) {
            const int below = Mailbox120[mb + step], above = Mailbox120[mb - step];
            if (below != -1) PawnAttackers[White][s] |= Bit(below);
            if (above != -1) PawnAttackers[Black][s] |= Bit(above);
        }
        KingLines[s] = DiagonalLines[s] = StraightLines[s] = 0;
        for (int d = 0; d < 8; ++d) {
            int m = mb;
            for (;;) {
                m += Directions[Queen][d];
                if (Mailbox120[m] == -1) break;
                Ray[d][s] |= Bit(Mailbox120[m]);
            }
            KingLines[s] |= Ray[d][s];
            if (RayDiagonalStep(Directions[Queen][d]))
                DiagonalLines[s] |= Ray[d][s];
            else
                StraightLines[s] |= Ray[d][s];
        }
    }
    for (int d = 0; d < 8; ++d) {
        const int step = Directions[Queen][d];
        RayDiagonal[d] = RayDiagonalStep(step);
        RayUp[d] = step > 0;
    }
    // The squares between two squares on one line.
    std::memset(Between, 0, sizeof Between);
    std::memset(RayFrom, -1, sizeof RayFrom);
    for (int s = 0; s < 64; ++s)
        for (int d = 0; d < 8; ++d)
            for (std::uint64_t bits = Ray[d][s]; bits; bits &= bits - 1) {
                const int t = LowestSquare(bits);
                Between[s][t] = Ray[d][s] & ~Ray[d][t] & ~Bit(t);
                RayFrom[s][t] = std::int8_t(d);
            }
    // A slider's directions as rays, in its own order of directions.
    std::memset(SliderRay, 0, sizeof SliderRay);
    for (int piece = Pawn; piece <= King; ++piece)
        for (int i = 0; i < DirectionCount[piece]; ++i)
            for (int d = 0; d < 8; ++d)
                if (Directions[Queen][d] == Directions[piece][i]) SliderRay[piece][i] = d;
}

bool TChessEngine::AtTableLimit() const
{
    return Ply >= MaxPly - 1 || PlyFirstMove[Ply] > MoveStackSize - MaxMovesInPosition;
}

} // namespace quorvane
