/*
 * Turns PGN text into a PgnGame and back, and builds the same structure from the record a board
 * keeps. TPgnReader walks the text once, resolving each SAN move against a position it advances
 * with PositionAfter, because a move such as "Nf3" has meaning only in its position. WritePgn and
 * GetSanMoveList need positions for the same reason: the writer steps one forward, while the list
 * takes each from the record. Results of recorded games come from TResultWatcher, which replays
 * moves on a scratch board and listens to its events. Record entries are addressed by a half-move
 * index: even for White, odd for Black.
 */
#include "chess/Pgn.h"

#include "chess/ChessGame.h"

#include <cctype>
#include <cstring>
#include <iterator>

namespace quorvane {

namespace {

constexpr size_t LineWidth = 80;
// Result is the seventh tag of the roster but is not listed, since WritePgn takes it from the
// Result field and not from Tags.
const char* const RosterTags[] = { "Event", "Site", "Date", "Round", "White", "Black" };

// Why a move of the text is refused, after its number as PGN writes it for White and for Black.
TWording MoveRefused(const FenPosition& position, TWording why)
{
    // With FullMoveNumber 12 the text opens "move 12." for White and "move 12..." for Black.
    // QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools, so the number and the
    // reason go in as arguments.
    const std::string number = std::to_string(position.FullMoveNumber);
    return position.WhiteToMove
        ? Wording(QT_TRANSLATE_NOOP("Rules", "move %1. %2"), { number, std::move(why) })
        : Wording(QT_TRANSLATE_NOOP("Rules", "move %1... %2"), { number, std::move(why) });
}

TWording FenTagRefused(TWording why)
{
    return Wording(QT_TRANSLATE_NOOP("Rules", "FEN tag: %1"), { std::move(why) });
}

const char* const Results[] = { "1-0", "0-1", "1/2-1/2", "*" };
// A draw as some programs write it, with the fraction sign.
const char* const DrawWithFractions = "\u00BD-\u00BD";

// The result the text stands for ("1-0", "0-1", "1/2-1/2", "*"), or nullptr.
const char* ResultOf(const std::string& t)
{
    for (const char* r : Results)
        if (t == r) return r;
    // Both spellings of a draw come back as "1/2-1/2", so the fraction form never reaches
    // PgnGame::Result.
    return t == DrawWithFractions ? Results[2] : nullptr;
}

bool EndsWith(const std::string& t, const std::string& end)
{
    // The comparison is strict: a token that is nothing but a result does not count, so something
    // is always left over to be read as the move.
    return t.size() > end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0;
}

// The cast matters: isspace is undefined for negative values, which the bytes of UTF-8 text give
// where char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A move number: digits followed by dots ("12.", "12...") or, in export-less text, alone.
bool IsMoveNumber(const std::string& t)
{
    size_t i = 0;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    if (i == 0) return t.find_first_not_of('.') == std::string::npos; // "..." alone
    return t.find_first_not_of('.', i) == std::string::npos;
}

// The inverse of the unescaping in ReadTag: a"b is written as "a\"b". Without it a quote inside a
// value would end the tag early when it is read back.
std::string Quoted(const std::string& value)
{
    std::string q = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + '"';
}

// Reads the text one item at a time; `At` is the index of the next character.
class TPgnReader {
public:
    // Only a reference to the text is kept, so the string must outlive the reader. A UTF-8 byte
    // order mark is stepped over, or it would become part of the first token.
    explicit TPgnReader(const std::string& text)
        : FText(text)
    {
        if (FText.compare(0, 3, "\xEF\xBB\xBF") == 0) FAt = 3;
    }

    std::optional<NotationError> Read(PgnGame& game)
    {
        // The position the next move is played from. It starts as the caller's game.Start, is
        // replaced by a FEN tag and moves on after each move read.
        FenPosition position = game.Start;
        bool anyTag = false, anyMove = false;
        while (true) {
            SkipBlanks();
            if (FAt >= FText.size()) break;
            const char c = FText[FAt];
            if (c == '[') {
                if (anyMove) break; // the tags of the next game
                if (auto err = ReadTag(game, position)) return err;
                anyTag = true;
            } else if (c == '{') {
                if (auto err = SkipComment()) return err;
            } else if (c == ';') {
                SkipLine();
            } else if (c == '%' && AtLineStart()) {
                SkipLine();
            } else if (c == '(') {
                if (auto err = SkipVariation()) return err;
            } else if (c == ')') {
                return NotationRefusal(Wording(
                    QT_TRANSLATE_NOOP("Rules", "a variation closes that was never opened")));
            } else if (c == '$') {
                ++FAt;
                while (FAt < FText.size() && IsDigit(FText[FAt]))
                    ++FAt;
            } else {
                const std::string token = Token();
                // Results are tested before move numbers and moves. Tags followed by a result make
                // a valid game without moves; a result with nothing before it is refused.
                if (const char* result = ResultOf(token)) {
                    game.Result = result;
                    if (!anyTag && !anyMove)
                        return NotationRefusal(Wording(QT_TRANSLATE_NOOP("Rules",
                                                           "\"%1\" is only a game's result: "
                                                           "there are no moves before it"),
                            { token }));
                    break;
                }
                // A number alone does not set anyMove, so a text holding just "1." is still
                // refused as no game.
                if (IsMoveNumber(token)) continue;
                // A move number glued to its move: "1.e4", "12...Nf6".
                size_t start = 0;
                // For "12...Nf6" start stops at 2 after the digits, then at 5 after the dots,
                // leaving "Nf6".
                while (start < token.size() && IsDigit(token[start]))
                    ++start;
                if (start < token.size() && token[start] == '.') {
                    while (start < token.size() && token[start] == '.')
                        ++start;
                } else {
                    // Digits with no dot after them belong to the token itself, as in "0-0", so
                    // nothing is cut off.
                    start = 0;
                }
                std::string move = token.substr(start);
                // "e.p." apart from its move.
                if (move == "e.p.") continue;
                SanMove m;
                auto err = ReadSan(position, move, m);
                // A result glued to the last move: "h6*", "Rd8#1-0".
                const char* glued = nullptr;
                // Tried only when the whole token was refused as a move. The extra round past the
                // end of Results tests the fraction-sign draw. "Rd8#1-0" loses its last three
                // characters and is read again as "Rd8#"; if that fails too, the error reported is
                // the one for the shortened move.
                for (size_t r = 0; err && r < std::size(Results) + 1; ++r) {
                    const char* result = r < std::size(Results) ? Results[r] : DrawWithFractions;
                    if (!EndsWith(move, result)) continue;
                    err = ReadSan(position, move.substr(0, move.size() - std::strlen(result)), m);
                    glued = ResultOf(result);
                    break;
                }
                if (err) {
                    return NotationRefusal(MoveRefused(position, err->Why));
                }
                game.Moves.push_back(m);
                // The move must be applied before the next token, which is read for the other
                // side.
                position = PositionAfter(position, m);
                anyMove = true;
                if (glued) {
                    game.Result = glued;
                    break;
                }
            }
        }
        if (!anyTag && !anyMove)
            return NotationRefusal(
                Wording(QT_TRANSLATE_NOOP("Rules", "neither a position nor a game")));
        return std::nullopt;
    }

private:
    void SkipBlanks()
    {
        while (FAt < FText.size() && IsSpace(FText[FAt]))
            ++FAt;
    }
    // A "%" elsewhere in a line is no escape and is read as part of a token.
    bool AtLineStart() const { return FAt == 0 || FText[FAt - 1] == '\n'; }
    void SkipLine()
    {
        const size_t end = FText.find('\n', FAt);
        FAt = end == std::string::npos ? FText.size() : end + 1;
    }
    std::optional<NotationError> SkipComment()
    {
        const size_t end = FText.find('}', FAt);
        if (end == std::string::npos)
            return NotationRefusal(
                Wording(QT_TRANSLATE_NOOP("Rules", "a comment is never closed")));
        FAt = end + 1;
        return std::nullopt;
    }
    std::optional<NotationError> SkipVariation()
    {
        // FAt still stands on the opening parenthesis, so the first round raises depth to 1. In
        // "(a (b) c)" it runs 1, 2, 1, 0 and the skip ends at the last character. Comments are
        // skipped whole, so a parenthesis inside one does not count.
        int depth = 0;
        while (FAt < FText.size()) {
            const char c = FText[FAt];
            if (c == '{') {
                if (auto err = SkipComment()) return err;
                continue;
            }
            if (c == ';') {
                SkipLine();
                continue;
            }
            ++FAt;
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) return std::nullopt;
        }
        return NotationRefusal(Wording(QT_TRANSLATE_NOOP("Rules", "a variation is never closed")));
    }
    std::string Token()
    {
        const size_t start = FAt;
        while (FAt < FText.size() && !IsSpace(FText[FAt]) && !std::strchr("{}();[]$", FText[FAt]))
            ++FAt;
        // Stepping over the character keeps the token from being empty and the main loop from
        // standing still.
        if (FAt == start) ++FAt; // a lone "]" or "}"
        return FText.substr(start, FAt - start);
    }
    std::optional<NotationError> ReadTag(PgnGame& game, FenPosition& position)
    {
        ++FAt; // '['
        SkipBlanks();
        const size_t nameStart = FAt;
        while (FAt < FText.size()
            && (std::isalnum(static_cast<unsigned char>(FText[FAt])) || FText[FAt] == '_'))
            ++FAt;
        const std::string name = FText.substr(nameStart, FAt - nameStart);
        SkipBlanks();
        if (name.empty() || FAt >= FText.size() || FText[FAt] != '"')
            return NotationRefusal(
                Wording(QT_TRANSLATE_NOOP("Rules", "a tag is not of the form [Name \"value\"]")));
        ++FAt;
        std::string value;
        // A backslash makes the next character literal, so \" does not end the value. If the text
        // runs out before the closing quote, the check below refuses it.
        while (FAt < FText.size() && FText[FAt] != '"') {
            if (FText[FAt] == '\\' && FAt + 1 < FText.size()) ++FAt;
            value += FText[FAt++];
        }
        if (FAt >= FText.size())
            return NotationRefusal(
                Wording(QT_TRANSLATE_NOOP("Rules", "the value of tag %1 never ends"), { name }));
        ++FAt;
        SkipBlanks();
        if (FAt >= FText.size() || FText[FAt] != ']')
            return NotationRefusal(
                Wording(QT_TRANSLATE_NOOP("Rules", "tag %1 is not closed with ]"), { name }));
        ++FAt;

        // Read ends the game at a tag that follows a move, so no move has been read yet and
        // replacing the start is harmless. Start and position must change together, as the moves
        // are read from the latter.
        if (name == "FEN") {
            FenPosition start;
            if (auto err = ParseFen(value, start)) return NotationRefusal(FenTagRefused(err->Why));
            if (auto err = CheckGameFen(start)) return NotationRefusal(FenTagRefused(err->Why));
            // SetUp is dropped because WritePgn derives it from Start. A Result tag is kept in
            // Tags but does not set game.Result, which comes from the result after the moves.
            game.Start = position = start;
        } else if (name != "SetUp") {
            game.Tags.emplace_back(name, value);
        }
        return std::nullopt;
    }

    const std::string& FText;
    size_t FAt = 0;
};

// A scratch game that plays moves and remembers the result its events gave the last one.
struct TResultWatcher {
    TChessGame Game;
    std::string Result = "*";

    explicit TResultWatcher(const FenPosition& start)
    {
        // ExecuteMove changes the side to move before it raises OnMate, so the side to move there
        // is the one mated: White to move means "0-1".
        ApplyFen(Game, start);
        Game.OnMate
            = [this](TChessGame* g, Square, Square) { Result = g->WhiteToMove() ? "0-1" : "1-0"; };
        Game.OnDraw = [this](TChessGame*) { Result = "1/2-1/2"; };
    }
    bool Play(const SanMove& m)
    {
        // Cleared before each move, so an event counts only if the last move played raised it.
        Result = "*";
        Game.SetPromotionPiece(m.Promotion ? m.Promotion : 'q');
        return Game.ExecuteMove(m.From, m.To);
    }
};

} // namespace

// The first of several tags with the same name wins. An empty value cannot be told from a missing
// tag.
std::string PgnGame::Tag(const std::string& name) const
{
    for (const auto& [n, v] : Tags)
        if (n == name) return v;
    return {};
}

FenPosition InitialPosition()
{
    FenPosition p;
    p.PositionText = StartPositionText;
    p.Castling = CastleSet::All();
    return p;
}

bool IsInitialPosition(const FenPosition& p)
{
    const FenPosition i = InitialPosition();
    return p.PositionText == i.PositionText && p.WhiteToMove && p.Castling == i.Castling
        && p.EnPassant == Square::None && p.HalfMoveClock == 0 && p.FullMoveNumber == 1;
}

std::optional<NotationError> ReadPgn(const std::string& text, PgnGame& out)
{
    // Reading goes into a local game, so out stays as it was when the text is refused.
    PgnGame game;
    game.Start = InitialPosition();
    if (auto err = TPgnReader(text).Read(game)) return err;
    out = game;
    return std::nullopt;
}

std::string WritePgn(const PgnGame& game)
{
    std::string text;
    const auto tag = [&text](const std::string& name, const std::string& value) {
        text += "[" + name + " " + Quoted(value) + "]\n";
    };
    for (const char* name : RosterTags) {
        const std::string value = game.Tag(name);
        tag(name, value.empty() ? "?" : value);
    }
    tag("Result", game.Result);
    if (!IsInitialPosition(game.Start)) {
        tag("SetUp", "1");
        tag("FEN", ToFen(game.Start));
    }
    // Names already written above are passed over, or they would appear twice.
    for (const auto& [name, value] : game.Tags) {
        bool roster = name == "Result";
        for (const char* r : RosterTags)
            roster = roster || name == r;
        if (!roster) tag(name, value);
    }
    text += '\n';

    std::string line;
    // A word is never split, so a number stays on the line of its move. With 75 characters in the
    // line a word of 4 still fits (75 + 1 + 4 = 80); one of 5 starts a new line.
    const auto add = [&](const std::string& word) {
        if (!line.empty() && line.size() + 1 + word.size() > LineWidth) {
            text += line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    };
    FenPosition position = game.Start;
    // Black's move carries its number when nothing of White's move stands right before it.
    bool numberBlack = true;
    for (size_t i = 0; i < game.Moves.size(); ++i) {
        const SanMove& m = game.Moves[i];
        const std::string number = std::to_string(position.FullMoveNumber);
        if (position.WhiteToMove)
            add(number + ". " + WriteSan(position, m));
        else if (numberBlack)
            add(number + "... " + WriteSan(position, m));
        else
            add(WriteSan(position, m));
        // Only after WriteSan and the number have used the position before the move.
        position = PositionAfter(position, m);
        numberBlack = false;
        if (i < game.Comments.size() && !game.Comments[i].empty()) {
            std::string comment;
            for (char c : game.Comments[i])
                if (c != '}' && c != '{') comment += c;
            add("{" + comment + "}");
            numberBlack = true;
        }
    }
    add(game.Result);
    return text + line + '\n';
}

namespace {

// The half-move the record plays from position i (in play order from (1, White) = 0).
SanMove RecordedMove(const TChessGame& game, int i)
{
    // Index 5 gives move 3, Black. The caller keeps i below the index of the last position, so the
    // entry after it, needed for a promotion, is there too: ExecuteMove stores the position after
    // each move.
    const MoveInfo& e = game.MoveHistory(i / 2 + 1, i % 2 == 0);
    SanMove m { e.OldSq, e.NewSq, 0 };
    // The record keeps no promotion piece: the next position shows what the pawn became.
    const char moved = e.PositionText[size_t(Num(e.OldSq) - 1)];
    // Squares count from 1 and the text from 0, hence the - 1. For i = 5 the next entry is move 4,
    // White, and the letter on the target square is what the pawn became.
    if ((moved == 'P' || moved == 'p') && (SquareRank(e.NewSq) == 8 || SquareRank(e.NewSq) == 1)) {
        const MoveInfo& next = game.MoveHistory((i + 1) / 2 + 1, (i + 1) % 2 == 0);
        m.Promotion = ToLowerAscii(next.PositionText[size_t(Num(e.NewSq) - 1)]);
    }
    return m;
}

} // namespace

PgnGame RecordedGame(const TChessGame& game)
{
    PgnGame pgn;
    // The index of the last position, one past the last move: LastMove 3 with Black to move gives
    // 5, so the moves are those below 5. Taken from the end of the record, it does not depend on
    // which position the board shows.
    const int last = 2 * (game.LastMove() - 1) + (game.LastWhiteToMove() ? 0 : 1);
    // The first recorded position; a game with no move has only the one on the board.
    const int first = game.RecordBeginsWithBlack() ? 1 : 0;
    if (first >= last) {
        pgn.Start.PositionText = game.Position();
        pgn.Start.WhiteToMove = game.WhiteToMove();
        pgn.Start.Castling = game.CastlingAllowed();
        pgn.Start.EnPassant = game.EnPassant();
    } else {
        pgn.Start = RecordedPosition(game, first / 2 + 1, first % 2 == 0);
    }
    // Set after both branches, since the half-move clock and first move number belong to the game
    // and not to a record entry.
    pgn.Start.HalfMoveClock = game.FirstHalfMoveClock();
    pgn.Start.FullMoveNumber = game.FirstMoveNumber() + first / 2;

    for (int i = first; i < last; ++i)
        pgn.Moves.push_back(RecordedMove(game, i));
    pgn.Result = ResultOfMoves(pgn.Start, pgn.Moves);
    return pgn;
}

std::string ResultOfMoves(const FenPosition& start, const std::vector<SanMove>& moves)
{
    // With no moves the result is "*", even if the start is already mate, since only a played move
    // raises the events. A move the scratch board refuses also gives "*".
    TResultWatcher watcher(start);
    for (const SanMove& m : moves)
        if (!watcher.Play(m)) return "*";
    return watcher.Result;
}

std::optional<NotationError> PlayPgnGame(TChessGame& board, const PgnGame& game)
{
    ApplyFen(board, game.Start);
    // The loop overwrites the board's own choice of promotion piece, so it is put back on both
    // ways out.
    const char promotion = board.PromotionPiece();
    FenPosition position = game.Start;
    for (const SanMove& m : game.Moves) {
        // Must come before ExecuteMove, which promotes with the piece set at that moment.
        board.SetPromotionPiece(m.Promotion ? m.Promotion : 'q');
        if (!board.ExecuteMove(m.From, m.To)) {
            board.SetPromotionPiece(promotion);
            return NotationRefusal(MoveRefused(position,
                Wording(QT_TRANSLATE_NOOP("Rules", "%1: the board refuses it"),
                    { WriteSan(position, m) })));
        }
        // Kept in step with the board so that a refusal can name the move number and write the
        // move in SAN.
        position = PositionAfter(position, m);
    }
    board.SetPromotionPiece(promotion);
    return std::nullopt;
}

// Lines are appended; what the list already holds stays.
void GetSanMoveList(const TChessGame& game, std::vector<std::string>& list)
{
    // The longest SAN ("Qh4xe1#") then ends where the squares' list's longest line does.
    constexpr size_t SanListIndent = 12;
    const int last = 2 * (game.LastMove() - 1) + (game.LastWhiteToMove() ? 0 : 1);
    const int first = game.RecordBeginsWithBlack() ? 1 : 0;
    for (int i = first; i < last; ++i) {
        const bool white = i % 2 == 0;
        // Each entry holds the position its half-move was played from, so every line stands on
        // its own: no replay of the game before it.
        const std::string san
            = WriteSan(RecordedPosition(game, i / 2 + 1, white), RecordedMove(game, i));
        // The record counts from 1 but the game may not: with a first move number of 20, index 3
        // is Black's move 21.
        const std::string number = std::to_string(game.FirstMoveNumber() + i / 2);
        if (white)
            list.push_back(number + ". " + san);
        else if (i == first)
            list.push_back(number + "... " + san);
        else
            list.push_back(std::string(SanListIndent, ' ') + san);
    }
}

} // namespace quorvane
