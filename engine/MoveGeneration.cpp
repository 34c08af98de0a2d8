// The engine board: constant tables, loading the board's position, move generation, making and
// taking back moves, and the attack tests.
#include "engine/ChessEngine.h"

#include <cstring>
#include <utility>

namespace quorvane {

namespace {

constexpr int FileOf(int s) { return s & 7; }

} // namespace

TChessEngine::TChessEngine()
{
    for (int s = 0; s < 64; ++s)
        SquareColor[s] = SquarePiece[s] = Empty;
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
    std::memset(ScoreTable, 0, sizeof ScoreTable);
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

    for (int s = 0; s < 64; ++s)
        CastleMask[s] = 15;
    CastleMask[0] = 7;
    CastleMask[4] = 3;
    CastleMask[7] = 11;
    CastleMask[56] = 13;
    CastleMask[60] = 12;
    CastleMask[63] = 14;
}

void TChessEngine::LoadPosition()
{
    const BoardArray& chars = *FFields.BoardChars;
    for (int s = 0; s < 64; ++s) {
        const char c = chars[size_t(s) + 1];
        const int color = PieceColorOfLetter(c);
        SquareColor[s] = color == 1 ? White : color == 0 ? Black : Empty;
        switch (ToLowerAscii(c)) {
        case 'p':
            SquarePiece[s] = Pawn;
            break;
        case 'n':
            SquarePiece[s] = Knight;
            break;
        case 'b':
            SquarePiece[s] = Bishop;
            break;
        case 'r':
            SquarePiece[s] = Rook;
            break;
        case 'q':
            SquarePiece[s] = Queen;
            break;
        case 'k':
            SquarePiece[s] = King;
            break;
        default:
            SquarePiece[s] = Empty;
            break;
        }
        // A letter that is a piece by colour but names no piece, or the reverse, is nothing
        // the generator could handle: such a square counts as empty.
        if ((SquareColor[s] == Empty) != (SquarePiece[s] == Empty))
            SquareColor[s] = SquarePiece[s] = Empty;
    }
    RebuildBitboards();
    SideToMove = *FFields.WhiteToMove ? White : Black;
    Opponent = SideToMove ^ 1;

    // Castling is generated from the rights alone, so a right is kept only while its king and
    // rook stand on their home squares.
    auto at = [this](int s, int color, int piece) {
        return SquareColor[s] == color && SquarePiece[s] == piece;
    };
    const CastleSet rights = *FFields.CastlingAllowed;
    CastleRights = 0;
    if (rights.Has(WhiteKingSide) && at(60, White, King) && at(63, White, Rook)) CastleRights |= 1;
    if (rights.Has(WhiteQueenSide) && at(60, White, King) && at(56, White, Rook)) CastleRights |= 2;
    if (rights.Has(BlackKingSide) && at(4, Black, King) && at(7, Black, Rook)) CastleRights |= 4;
    if (rights.Has(BlackQueenSide) && at(4, Black, King) && at(0, Black, Rook)) CastleRights |= 8;

    // An en passant square can only be taken by the side to move: rank 6 for White, rank 3 for
    // Black. Any other square is left out.
    EpSquare = Num(*FFields.EnPassant) - 1;
    const bool takeable = (SideToMove == White && EpSquare >= 16 && EpSquare <= 23)
        || (SideToMove == Black && EpSquare >= 40 && EpSquare <= 47);
    if (!takeable) EpSquare = -1;

    HalfMoveClock = 0;
    Ply = 0;
    PlyFirstMove[0] = 0;
}

void TChessEngine::GenerateAllMoves() { Generate<false>(); }

void TChessEngine::GenerateCaptures() { Generate<true>(); }

template <bool CapturesOnly> void TChessEngine::Generate()
{
    PlyEndMove[Ply] = PlyFirstMove[Ply];
    // The side's pieces in square order, 0 ... 63.
    for (std::uint64_t pieces = ColorBits[SideToMove]; pieces; pieces &= pieces - 1) {
        const int s = LowestSquare(pieces);
        const int p = SquarePiece[s];
        if (p == Pawn) {
            if (SideToMove == White) {
                if (s < 8) continue; // a pawn on its last rank has nowhere to go
                if (FileOf(s) != 0 && SquareColor[s - 9] == Black) AddMove(s, s - 9, 17);
                if (FileOf(s) != 7 && SquareColor[s - 7] == Black) AddMove(s, s - 7, 17);
                if (SquareColor[s - 8] != Empty) continue;
                if (!CapturesOnly) {
                    AddMove(s, s - 8, 16);
                    if (s >= 48 && SquareColor[s - 16] == Empty) AddMove(s, s - 16, 24);
                } else if (s <= 15) {
                    AddMove(s, s - 8, 16);
                }
            } else {
                if (s >= 56) continue;
                if (FileOf(s) != 0 && SquareColor[s + 7] == White) AddMove(s, s + 7, 17);
                if (FileOf(s) != 7 && SquareColor[s + 9] == White) AddMove(s, s + 9, 17);
                if (SquareColor[s + 8] != Empty) continue;
                if (!CapturesOnly) {
                    AddMove(s, s + 8, 16);
                    if (s <= 15 && SquareColor[s + 16] == Empty) AddMove(s, s + 16, 24);
                } else if (s >= 48) {
                    AddMove(s, s + 8, 16);
                }
            }
            continue;
        }
        for (int d = 0; d < DirectionCount[p]; ++d) {
            const int step = Directions[p][d];
            int t = s;
            for (;;) {
                t = Mailbox120[Mailbox64[t] + step];
                if (t == -1) break;
                if (SquareColor[t] != Empty) {
                    if (SquareColor[t] == Opponent) AddMove(s, t, MoveCapture);
                    break;
                }
                if (!CapturesOnly) AddMove(s, t, 0);
                if (!SlidingPiece[p]) break;
            }
        }
    }

    if (!CapturesOnly) {
        if (SideToMove == White) {
            if (CastleRights & 1) AddMove(60, 62, MoveCastle);
            if (CastleRights & 2) AddMove(60, 58, MoveCastle);
        } else {
            if (CastleRights & 4) AddMove(4, 6, MoveCastle);
            if (CastleRights & 8) AddMove(4, 2, MoveCastle);
        }
    }

    if (EpSquare != -1) {
        const int e = EpSquare;
        const int ep = MoveCapture | MoveEnPassant | MovePawn;
        auto pawnOf = [this](int s, int color) {
            return s >= 0 && s < 64 && SquareColor[s] == color && SquarePiece[s] == Pawn;
        };
        if (SideToMove == White) {
            if (FileOf(e) != 0 && pawnOf(e + 7, White)) AddMove(e + 7, e, ep);
            if (FileOf(e) != 7 && pawnOf(e + 9, White)) AddMove(e + 9, e, ep);
        } else {
            if (FileOf(e) != 0 && pawnOf(e - 9, Black)) AddMove(e - 9, e, ep);
            if (FileOf(e) != 7 && pawnOf(e - 7, Black)) AddMove(e - 7, e, ep);
        }
    }

    PlyFirstMove[Ply + 1] = PlyEndMove[Ply];
}

void TChessEngine::AddMove(int from, int to, int flags)
{
    if ((flags & MovePawn)
        && ((SideToMove == White && to <= 7) || (SideToMove == Black && to >= 56))) {
        AddPromotions(from, to, flags);
        return;
    }
    EngineMove& m = MoveStack[PlyEndMove[Ply]++];
    m.From = std::uint8_t(from);
    m.To = std::uint8_t(to);
    m.Promote = 0;
    m.Flags = std::uint8_t(flags);
    m.Score = (flags & MoveCapture) ? 1000000 + 10 * SquarePiece[to] - SquarePiece[from]
                                    : History[from][to];
}

void TChessEngine::AddPromotions(int from, int to, int flags)
{
    for (int piece = Knight; piece <= Queen; ++piece) {
        EngineMove& m = MoveStack[PlyEndMove[Ply]++];
        m.From = std::uint8_t(from);
        m.To = std::uint8_t(to);
        m.Promote = std::uint8_t(piece);
        m.Flags = std::uint8_t(flags + MovePromote);
        m.Score = 1000000 + 10 * piece;
    }
}

bool TChessEngine::DoMove(std::uint32_t move)
{
    const int from = MoveFrom(move), to = MoveTo(move), flags = MoveFlags(move);
    const int promote = MovePromoteOf(move);
    auto empty = [this](int s) { return SquarePiece[s] == Empty; };
    auto put = [this](int s, int color, int piece) { Place(s, color, piece); };

    // Step 1: the rook's part of castling, after the conditions.
    if (flags & MoveCastle) {
        if (KingAttacked(SideToMove)) return false;
        switch (to) {
        case 62:
            if (!empty(61) || !empty(62) || SquareAttacked(61, Opponent)
                || SquareAttacked(62, Opponent))
                return false;
            put(61, White, Rook);
            put(63, Empty, Empty);
            break;
        case 58:
            if (!empty(57) || !empty(58) || !empty(59) || SquareAttacked(58, Opponent)
                || SquareAttacked(59, Opponent))
                return false;
            put(59, White, Rook);
            put(56, Empty, Empty);
            break;
        case 6:
            if (!empty(5) || !empty(6) || SquareAttacked(5, Opponent)
                || SquareAttacked(6, Opponent))
                return false;
            put(5, Black, Rook);
            put(7, Empty, Empty);
            break;
        case 2:
            if (!empty(1) || !empty(2) || !empty(3) || SquareAttacked(2, Opponent)
                || SquareAttacked(3, Opponent))
                return false;
            put(3, Black, Rook);
            put(0, Empty, Empty);
            break;
        default:
            return false;
        }
    }

    // Step 2 to 5: the undo record, rights, en passant square and clock.
    UndoStack[Ply] = { move, SquarePiece[to], CastleRights, EpSquare, HalfMoveClock };
    ++Ply;
    CastleRights &= CastleMask[from] & CastleMask[to];
    if (flags & MovePawnDouble)
        EpSquare = SideToMove == White ? to + 8 : to - 8;
    else
        EpSquare = -1;
    HalfMoveClock = (flags & (MoveCapture | MovePawn)) ? 0 : HalfMoveClock + 1;

    // Step 6 to 8: the piece moves, an en passant victim goes, the sides change.
    put(to, SideToMove, (flags & MovePromote) ? promote : SquarePiece[from]);
    put(from, Empty, Empty);
    if (flags & MoveEnPassant) put(SideToMove == White ? to + 8 : to - 8, Empty, Empty);
    std::swap(SideToMove, Opponent);

    // Step 9: a move that leaves the mover's king attacked is taken back.
    if (KingAttacked(Opponent)) {
        UndoMove();
        return false;
    }
    return true;
}

void TChessEngine::UndoMove()
{
    std::swap(SideToMove, Opponent);
    --Ply;
    const UndoRecord& u = UndoStack[Ply];
    const int from = MoveFrom(u.Move), to = MoveTo(u.Move), flags = MoveFlags(u.Move);
    CastleRights = u.CastleRights;
    EpSquare = u.EpSquare;
    HalfMoveClock = u.HalfMoveClock;

    Place(from, SideToMove, (flags & MovePromote) ? Pawn : SquarePiece[to]);
    if (u.Captured == Empty)
        Place(to, Empty, Empty);
    else
        Place(to, Opponent, u.Captured);

    if (flags & MoveCastle) {
        int rookHome = -1, rookCastled = -1;
        switch (to) {
        case 62:
            rookHome = 63, rookCastled = 61;
            break;
        case 58:
            rookHome = 56, rookCastled = 59;
            break;
        case 6:
            rookHome = 7, rookCastled = 5;
            break;
        case 2:
            rookHome = 0, rookCastled = 3;
            break;
        }
        if (rookHome >= 0) {
            Place(rookHome, SideToMove, Rook);
            Place(rookCastled, Empty, Empty);
        }
    }
    if (flags & MoveEnPassant) {
        Place(SideToMove == White ? to + 8 : to - 8, Opponent, Pawn);
    }
}

// The first king of that colour in square order is the lowest bit of its king set.
bool TChessEngine::KingAttacked(int color) const
{
    const std::uint64_t kings = PieceBits[color][King];
    return kings && SquareAttacked(LowestSquare(kings), color ^ 1);
}

void TChessEngine::RebuildBitboards()
{
    std::memset(PieceBits, 0, sizeof PieceBits);
    std::memset(ColorBits, 0, sizeof ColorBits);
    for (int s = 0; s < 64; ++s) {
        if (SquareColor[s] == Empty) continue;
        PieceBits[SquareColor[s]][SquarePiece[s]] |= Bit(s);
        ColorBits[SquareColor[s]] |= Bit(s);
    }
}

// Looks outward from the target for each kind of attacker; the answer is the same as walking
// every piece of that colour towards it.
bool TChessEngine::SquareAttacked(int target, int color) const
{
    const std::uint64_t* mine = PieceBits[color];
    if (PawnAttackers[color][target] & mine[Pawn]) return true;
    if (LeaperReach[Knight][target] & mine[Knight]) return true;
    if (LeaperReach[King][target] & mine[King]) return true;

    // Sliders: walk only the rays on which a slider of that colour stands at all.
    const std::uint64_t occupied = ColorBits[White] | ColorBits[Black];
    const std::uint64_t diagonal = mine[Bishop] | mine[Queen];
    const std::uint64_t straight = mine[Rook] | mine[Queen];
    for (int d = 0; d < 8; ++d) {
        const std::uint64_t sliders = RayDiagonal[d] ? diagonal : straight;
        if (!(Ray[d][target] & sliders)) continue;
        const std::uint64_t blockers = Ray[d][target] & occupied;
        // The nearest piece on the ray: lowest bit for rays that count up, highest for down.
        const int nearest = RayUp[d] ? LowestSquare(blockers) : HighestSquare(blockers);
        if (sliders & Bit(nearest)) return true;
    }
    return false;
}

std::uint64_t TChessEngine::Perft(int depth)
{
    if (depth <= 0) return 1;
    if (AtTableLimit()) return 0;
    GenerateAllMoves();
    std::uint64_t count = 0;
    for (int i = PlyFirstMove[Ply]; i < PlyEndMove[Ply]; ++i) {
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
        for (int d = 0; d < 8; ++d) {
            int m = mb;
            for (;;) {
                m += Directions[Queen][d];
                if (Mailbox120[m] == -1) break;
                Ray[d][s] |= Bit(Mailbox120[m]);
            }
        }
    }
    for (int d = 0; d < 8; ++d) {
        const int step = Directions[Queen][d];
        RayDiagonal[d] = step == -11 || step == -9 || step == 9 || step == 11;
        RayUp[d] = step > 0;
    }
}

bool TChessEngine::AtTableLimit() const
{
    return Ply >= MaxPly - 1 || PlyFirstMove[Ply] > MoveStackSize - MaxMovesInPosition;
}

} // namespace quorvane
