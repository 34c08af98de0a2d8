/*
 * Converts positions between FEN text, FenPosition and a TChessGame. ParseFen reads the fields
 * from left to right into a local FenPosition; later fields are judged against earlier ones, so
 * their order matters. It does not ask whether a game can be played from the result: that is
 * CheckGameFen's part, to be called on a parsed position. Questions of check are put to a
 * temporary TChessGame, so the game's own rules answer them. In the other direction the ToFen
 * functions build text from a game or a FenPosition, and the counters come from walking the game
 * record. Position texts are indexed by square number minus 1 and must hold 64 characters.
 */
#include "chess/Fen.h"

#include "chess/CastlingAndEnPassant.h"
#include "chess/ChessGame.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

namespace quorvane {

namespace {

FenError Refused(TWording why, FenProblem problem = FenProblem::Unreadable)
{
    FenError error;
    // Message has to be made before why is moved from two lines below; after the move its content
    // is unspecified.
    error.Message = English(why);
    error.Problem = problem;
    error.Why = std::move(why);
    return error;
}

// strchr also finds the terminating NUL of its list, so without the first test a NUL character in
// the text would pass as a piece.
bool IsPieceLetter(char c) { return c != '\0' && std::strchr("PNBRQKpnbrqk", c); }

// Expands the placement into one character per square, a digit becoming that many blanks: "4P3"
// gives 4 blanks, P and 3 blanks. rank counts from 0 at the eighth rank, hence 8 - rank in the
// messages. On a refusal text is left partly filled.
std::optional<FenError> ParsePlacement(const std::string& placement, std::string& text)
{
    text.clear();
    int rank = 0, file = 0;
    for (char c : placement) {
        if (c == '/') {
            if (file != 8)
                return Refused(Wording(QT_TRANSLATE_NOOP("Rules", "rank %1 is not 8 squares"),
                    { std::to_string(8 - rank) }));
            ++rank;
            file = 0;
            if (rank > 7) return Refused(Wording(QT_TRANSLATE_NOOP("Rules", "more than 8 ranks")));
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            text.append(size_t(c - '0'), ' ');
        } else if (IsPieceLetter(c)) {
            ++file;
            text.push_back(c);
        } else {
            return Refused(
                Wording(QT_TRANSLATE_NOOP("Rules", "unknown character '%1' in the placement"),
                    { std::string(1, c) }));
        }
        // Checked after each character, so "p8" is refused as soon as file reaches 9 and not at
        // the next slash.
        if (file > 8)
            return Refused(Wording(QT_TRANSLATE_NOOP("Rules", "rank %1 has more than 8 squares"),
                { std::to_string(8 - rank) }));
    }
    // The last rank has no slash after it, so its length is checked here. Eight full ranks end
    // with rank 7 and file 8; a placement that stops early ends with a smaller rank or file.
    if (rank != 7 || file != 8)
        return Refused(Wording(
            QT_TRANSLATE_NOOP("Rules", "the placement does not describe 8 ranks of 8 squares")));
    return std::nullopt;
}

// s must not be None: 0 - 1 would turn into a huge index.
char At(const FenPosition& fen, Square s) { return fen.PositionText[size_t(Num(s) - 1)]; }

// Supplies the five-argument overload with what it needs to know about this position: which
// squares are blank, where the opponent's pawns stand, and whether the king of the side to move is
// attacked once a piece has gone from one square to another.
bool EnPassantPossible(const FenPosition& fen, Square s)
{
    const char opponentPawn = fen.WhiteToMove ? 'p' : 'P';
    const auto kingAttackedWith = [&fen](Square from, Square to) {
        TChessGame game;
        game.SetPosition(fen.PositionText);
        const bool white = fen.WhiteToMove;
        // The rules count a missing king as attacked; here a side without one has no check.
        if (game.Position().find(white ? 'K' : 'k') == std::string::npos) return false;
        return white ? game.WhiteKingAttacked(from, to) : game.BlackKingAttacked(from, to);
    };
    return EnPassantPossible(
        s, fen.WhiteToMove, [&](Square q) { return At(fen, q) == ' '; },
        [&](Square q) { return At(fen, q) == opponentPawn; }, kingAttackedWith);
}

CastleSet CastlingThatApplies(const std::string& positionText, CastleSet rights)
{
    return ApplicableCastling(rights, [&](Square s) { return positionText[size_t(Num(s) - 1)]; });
}

// Six digits keep the value at 999999 or less, so std::stoi cannot overflow an int and throw.
// Leading zeros count as digits too: "0000001" is refused.
constexpr size_t MaxCounterDigits = 6;

bool IsPawn(char c) { return c == 'P' || c == 'p'; }

int Count(const std::string& text, char c) { return int(std::count(text.begin(), text.end(), c)); }

// Finds the first occurrence only; index 0 is a8, square 1. None when the letter is absent.
Square Find(const std::string& text, char c)
{
    const size_t at = text.find(c);
    return at == std::string::npos ? Square::None : ToSquare(int(at) + 1);
}

} // namespace

// out is written only on success; after a refusal the caller's position is unchanged.
std::optional<FenError> ParseFen(const std::string& text, FenPosition& out)
{
    std::istringstream in(text);
    std::vector<std::string> fields;
    // Extraction skips any run of white space, so extra blanks or line ends around the fields do
    // no harm.
    for (std::string f; in >> f;)
        fields.push_back(f);
    if (fields.empty()) return Refused(Wording(QT_TRANSLATE_NOOP("Rules", "empty FEN")));
    if (fields.size() > 6) return Refused(Wording(QT_TRANSLATE_NOOP("Rules", "too many fields")));

    FenPosition result;
    if (auto err = ParsePlacement(fields[0], result.PositionText)) return err;

    if (fields.size() > 1) {
        if (fields[1] == "w")
            result.WhiteToMove = true;
        else if (fields[1] == "b")
            result.WhiteToMove = false;
        else
            return Refused(Wording(QT_TRANSLATE_NOOP("Rules", "side to move must be w or b")));
    }
    if (fields.size() > 2 && fields[2] != "-") {
        // The letters may come in any order and repeat, as Include just sets a bit. A dash counts
        // only as the whole field: "K-" is refused.
        for (char c : fields[2]) {
            switch (c) {
            case 'K':
                result.Castling.Include(WhiteKingSide);
                break;
            case 'Q':
                result.Castling.Include(WhiteQueenSide);
                break;
            case 'k':
                result.Castling.Include(BlackKingSide);
                break;
            case 'q':
                result.Castling.Include(BlackQueenSide);
                break;
            default:
                return Refused(
                    Wording(QT_TRANSLATE_NOOP("Rules", "bad castling field '%1'"), { fields[2] }));
            }
        }
    }
    if (fields.size() > 3 && fields[3] != "-") {
        const std::string& ep = fields[3];
        // ParseSquare takes lower-case files only, so "E3" gives None and is refused.
        const Square square = ParseSquare(ep);
        const int rank = SquareRank(square);
        if (square == Square::None || (rank != 3 && rank != 6))
            return Refused(
                Wording(QT_TRANSLATE_NOOP("Rules", "bad en passant square '%1'"), { ep }));
        // A well-formed square that cannot apply is dropped without an error. The test reads the
        // placement and the side to move, so both must already be in result.
        if (EnPassantPossible(result, square)) result.EnPassant = square;
    }
    result.Castling = CastlingThatApplies(result.PositionText, result.Castling);
    for (size_t i = 4; i < fields.size(); ++i) {
        // Digits are checked first and the length next, so std::stoi gets neither a sign nor an
        // empty or oversized number.
        for (char c : fields[i])
            if (c < '0' || c > '9')
                return Refused(
                    Wording(QT_TRANSLATE_NOOP("Rules", "move counters must be numbers")));
        if (fields[i].size() > MaxCounterDigits)
            return Refused(Wording(QT_TRANSLATE_NOOP("Rules", "move counter too large")));
        const int value = std::stoi(fields[i]);
        if (i == 4)
            result.HalfMoveClock = value;
        else
            result.FullMoveNumber = std::max(1, value);
    }
    out = result;
    return std::nullopt;
}

// The king count comes first because the later steps rely on it: the rules treat a missing king as
// attacked, and Find looks at one king only.
std::optional<FenError> CheckGameFen(const FenPosition& fen)
{
    const int white = Count(fen.PositionText, 'K'), black = Count(fen.PositionText, 'k');
    if (white != 1 || black != 1) {
        FenError error = Refused(Wording(QT_TRANSLATE_NOOP("Rules",
                                             "White has %1 kings and Black %2; a game needs "
                                             "exactly one king a side"),
                                     { std::to_string(white), std::to_string(black) }),
            FenProblem::KingCount);
        error.WhiteKings = white;
        error.BlackKings = black;
        return error;
    }
    // A pawn never stands on its own first rank, and becomes another piece on the last one.
    for (int n = 1; n <= SquareCount; ++n) {
        const Square s = ToSquare(n);
        const char c = At(fen, s);
        if (!IsPawn(c) || (SquareRank(s) != 1 && SquareRank(s) != 8)) continue;
        const TWording why = c == 'P'
            ? Wording(QT_TRANSLATE_NOOP("Rules",
                          "White has a pawn on %1, and no pawn can stand on the first or "
                          "the last rank"),
                { SquareText(s) })
            : Wording(QT_TRANSLATE_NOOP("Rules",
                          "Black has a pawn on %1, and no pawn can stand on the first or "
                          "the last rank"),
                { SquareText(s) });
        FenError error = Refused(why, FenProblem::PawnOnEndRank);
        error.At = s;
        return error;
    }
    TChessGame game;
    ApplyFen(game, fen);
    if (fen.WhiteToMove) {
        const Square king = Find(fen.PositionText, 'k');
        // Passing the king's own square twice moves nothing and asks about the position as it
        // stands. The king tested belongs to the side that is not to move.
        if (game.BlackKingAttacked(king, king))
            return Refused(
                Wording(QT_TRANSLATE_NOOP("Rules", "Black is in check with White to move")),
                FenProblem::OpponentInCheck);
    } else {
        const Square king = Find(fen.PositionText, 'K');
        if (game.WhiteKingAttacked(king, king))
            return Refused(
                Wording(QT_TRANSLATE_NOOP("Rules", "White is in check with Black to move")),
                FenProblem::OpponentInCheck);
    }
    return std::nullopt;
}

// Sends the text through a game so that it is parsed exactly as SetPosition parses it, then reads
// back the resulting 64 characters. The side to move and the counters keep FenPosition's defaults.
FenPosition PositionOfText(const std::string& positionText)
{
    TChessGame game;
    game.SetPosition(positionText);
    FenPosition p;
    p.PositionText = game.Position();
    p.Castling = CastlingThatApplies(p.PositionText, game.CastlingAllowed());
    return p;
}

void ApplyFen(TChessGame& game, const FenPosition& fen)
{
    // NewGame must come first, since it would undo the settings below. SetPosition changes the
    // squares but not the side to move or the rights, so these are set separately.
    game.NewGame();
    game.SetPosition(fen.PositionText);
    game.SetWhiteToMove(fen.WhiteToMove);
    game.SetCastlingAllowed(fen.Castling);
    game.SetEnPassant(fen.EnPassant); // None is ignored, and NewGame left None
    game.SetStartCounters(fen.HalfMoveClock, fen.FullMoveNumber);
}

// Writes the letters in a fixed order whatever order they were read in: "qK" comes back as "Kq".
std::string CastlingText(CastleSet rights)
{
    std::string text;
    if (rights.Has(WhiteKingSide)) text += 'K';
    if (rights.Has(WhiteQueenSide)) text += 'Q';
    if (rights.Has(BlackKingSide)) text += 'k';
    if (rights.Has(BlackQueenSide)) text += 'q';
    return text.empty() ? "-" : text;
}

std::string FenPlacement(const std::string& positionText)
{
    std::string fen;
    for (int rank = 0; rank < 8; ++rank) {
        int blanks = 0;
        for (int file = 0; file < 8; ++file) {
            const char c = positionText[size_t(rank * 8 + file)];
            if (c == ' ') {
                ++blanks;
                continue;
            }
            // A run of blanks is written once a piece ends it, and again after the loop for a run
            // that reaches the h-file. A rank with a pawn on e alone gives "4P3"; without the
            // second write it would be "4P".
            if (blanks) fen += char('0' + blanks);
            blanks = 0;
            fen += c;
        }
        if (blanks) fen += char('0' + blanks);
        if (rank < 7) fen += '/';
    }
    return fen;
}

std::string ToFen(const TChessGame& game)
{
    std::string fen = FenPlacement(game.Position());
    fen += game.WhiteToMove() ? " w " : " b ";
    fen += CastlingText(game.CastlingAllowed());
    fen += ' ';
    fen += SquareText(game.EnPassant());
    // With constant counters the text depends on the position alone, not on how the game reached
    // it.
    fen += " 0 1";
    return fen;
}

// Writes the fields as they stand, without dropping or correcting anything.
std::string ToFen(const FenPosition& position)
{
    return FenPlacement(position.PositionText) + (position.WhiteToMove ? " w " : " b ")
        + CastlingText(position.Castling) + ' ' + SquareText(position.EnPassant) + ' '
        + std::to_string(position.HalfMoveClock) + ' ' + std::to_string(position.FullMoveNumber);
}

// Copies the entry's values, so the result does not depend on the record afterwards. The half-move
// played from the entry is not carried over.
FenPosition RecordedPosition(const TChessGame& game, int moveNumber, bool whiteToMove)
{
    const MoveInfo& e = game.MoveHistory(moveNumber, whiteToMove);
    FenPosition p;
    p.PositionText = e.PositionText;
    p.WhiteToMove = whiteToMove;
    p.Castling = e.Castling;
    p.EnPassant = e.EnPassantSq;
    return p;
}

int CurrentHalfMoveClock(const TChessGame& game)
{
    // Walk the record's half-moves up to the current position; the entry of each move holds the
    // position it was played from, so the piece moved and the piece taken can be read there.
    int clock = game.FirstHalfMoveClock();
    // Counts the half-moves before the current position: with White to play move 3 it is 4, with
    // Black 5. In the loop an even i is White's entry and i / 2 + 1 its move number, so i = 3 is
    // (2, Black).
    const int current = 2 * (game.CurrentMove() - 1) + (game.WhiteToMove() ? 0 : 1);
    for (int i = 0; i < current; ++i) {
        const MoveInfo& e = game.MoveHistory(i / 2 + 1, i % 2 == 0);
        // Entry (1, White) is no part of a game that Black began. An entry without a move must be
        // skipped as well, because None would index before the start of the text.
        if ((i == 0 && game.RecordBeginsWithBlack()) || e.OldSq == Square::None) continue;
        const char moved = e.PositionText[size_t(Num(e.OldSq) - 1)];
        const char taken = e.PositionText[size_t(Num(e.NewSq) - 1)];
        // An en passant capture lands on a blank square but still resets the clock, since the
        // piece moved is a pawn. From 0, e2-e4 gives 0, g8-f6 1, b1-c3 2, and f6 taking e4 gives 0
        // again.
        clock = (IsPawn(moved) || taken != ' ') ? 0 : clock + 1;
    }
    return clock;
}

std::string ToFenWithCounters(const TChessGame& game)
{
    FenPosition p;
    p.PositionText = game.Position();
    p.WhiteToMove = game.WhiteToMove();
    p.Castling = game.CastlingAllowed();
    p.EnPassant = game.EnPassant();
    p.HalfMoveClock = CurrentHalfMoveClock(game);
    // The record counts from move 1, so the text's first number is added and 1 taken off: a game
    // set up at move 30 and now at record move 3 gives 32. After stepping back, both counters
    // belong to the position shown, not to the end of the record.
    p.FullMoveNumber = game.FirstMoveNumber() + game.CurrentMove() - 1;
    return ToFen(p);
}

} // namespace quorvane
