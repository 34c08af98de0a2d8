// Types shared by the rules, the engine and the board view: squares, castling rights,
// piece letters and the square arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

// The 64 squares plus None. The ordinal is the square number: a8 = 1 ... h8 = 8, a7 = 9 ... h1
// = 64. None (0) is also what a step off the board gives.
// clang-format off
enum class Square : std::uint8_t {
    None,
    A8, B8, C8, D8, E8, F8, G8, H8,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A1, B1, C1, D1, E1, F1, G1, H1,
};
// clang-format on

constexpr int SquareCount = 64;

constexpr int Num(Square s) { return static_cast<int>(s); }

// The square with number n, or None for anything outside 1 ... 64.
constexpr Square ToSquare(int n)
{
    return (n >= 1 && n <= SquareCount) ? static_cast<Square>(n) : Square::None;
}

// File 1 ... 8 for a ... h; 0 for None.
constexpr int SquareFile(int n) { return n <= 0 ? 0 : ((n - 1) % 8) + 1; }
constexpr int SquareFile(Square s) { return SquareFile(Num(s)); }

// Rank 8 for a8 ... h8 down to 1 for a1 ... h1 (square numbers 1 ... 64).
constexpr int SquareRank(int n) { return 8 - ((n - 1) / 8); }
constexpr int SquareRank(Square s) { return SquareRank(Num(s)); }

// The square at file f and rank r, or None when either lies outside 1 ... 8.
constexpr Square MakeSquare(int f, int r)
{
    return (f >= 1 && f <= 8 && r >= 1 && r <= 8) ? static_cast<Square>((8 - r) * 8 + f)
                                                  : Square::None;
}

// "E2" style name: the file as an upper-case letter and the rank digit. None gives "--".
std::string SquareName(Square s);

// "e2" style coordinate, as FEN, SAN and UCI write a square. None gives "-".
std::string SquareText(Square s);

// File 1 ... 8 of a file letter 'a' ... 'h'; 0 for any other character.
constexpr int FileOfLetter(char c) { return (c >= 'a' && c <= 'h') ? c - 'a' + 1 : 0; }

// Rank 1 ... 8 of a digit '1' ... '8'; 0 for any other character.
constexpr int RankOfDigit(char c) { return (c >= '1' && c <= '8') ? c - '0' : 0; }

// The square a coordinate names ("e2" -> E2); None for anything but a file letter followed by a
// rank digit.
constexpr Square ParseSquare(std::string_view text)
{
    return text.size() == 2 ? MakeSquare(FileOfLetter(text[0]), RankOfDigit(text[1]))
                            : Square::None;
}

// Colour of a piece letter: 1 for an upper-case letter from 'B' to 'R' (white), 0 for a
// lower-case letter from 'b' to 'r' (black), -1 for anything else (blank, '_', NUL ...).
constexpr int PieceColorOfLetter(char c)
{
    if (c >= 'B' && c <= 'R') return 1;
    if (c >= 'b' && c <= 'r') return 0;
    return -1;
}

constexpr char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
constexpr char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

// A set of the values of a small enumeration, held in one byte with bit n for the n-th value.
template <typename E, int Count> class TSmallSet {
public:
    constexpr TSmallSet() = default;
    constexpr explicit TSmallSet(std::uint8_t bits)
        : FBits(std::uint8_t(bits & ((1 << Count) - 1)))
    {
    }
    static constexpr TSmallSet All() { return TSmallSet(std::uint8_t((1 << Count) - 1)); }

    constexpr bool Has(E v) const { return (FBits >> v) & 1; }
    constexpr void Include(E v) { FBits = std::uint8_t(FBits | (1 << v)); }
    constexpr void Exclude(E v) { FBits = std::uint8_t(FBits & ~(1 << v)); }
    constexpr TSmallSet With(E v) const { return TSmallSet(std::uint8_t(FBits | (1 << v))); }
    constexpr std::uint8_t Bits() const { return FBits; }

    constexpr bool operator==(TSmallSet o) const { return FBits == o.FBits; }
    constexpr bool operator!=(TSmallSet o) const { return FBits != o.FBits; }

private:
    std::uint8_t FBits = 0;
};

// The four castling rights; bit values 1, 2, 4, 8.
enum CanStillCastle : std::uint8_t { WhiteKingSide, WhiteQueenSide, BlackKingSide, BlackQueenSide };
using CastleSet = TSmallSet<CanStillCastle, 4>;

// The board's array of characters indexed by square number: index 0 is never a piece,
// 1 ... 64 are the squares, 65 is always NUL.
using BoardArray = std::array<char, 66>;

// The addresses of the fields from which a search loads its position.
struct TPositionFields {
    const BoardArray* BoardChars = nullptr;
    const bool* WhiteToMove = nullptr;
    const CastleSet* CastlingAllowed = nullptr;
    const Square* EnPassant = nullptr;
};

// The position text of the start position: a8 first, row by row down to h1.
inline constexpr const char* StartPositionText
    = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

} // namespace quorvane
