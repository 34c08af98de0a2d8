/*
 * Turns the lines of a UCI engine into values, and a game and its limits into UCI commands, with
 * no state kept between calls. Incoming lines are split at blanks first, so extra blanks or a
 * trailing carriage return do no harm. The options parsed from the handshake decide which strength
 * commands can be built. A game is replayed through the rules to write its position command, and
 * the position returned beside that command is the one the bestmove answer must be checked
 * against.
 */
#include "opponents/UciProtocol.h"

#include "chess/Fen.h"

#include <algorithm>
#include <sstream>

namespace quorvane::opponents {

namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The words from index `from` up to the next keyword (or the end), joined by single blanks.
std::string Phrase(
    const std::vector<std::string>& words, size_t& from, const std::vector<std::string>& keywords)
{
    std::string text;
    // Leaves from on the keyword that stopped it, or at the end, so the caller can read on from
    // there.
    for (; from < words.size(); ++from) {
        if (std::find(keywords.begin(), keywords.end(), words[from]) != keywords.end()) break;
        if (!text.empty()) text += ' ';
        text += words[from];
    }
    return text;
}

std::optional<int> ToInt(const std::string& text)
{
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        // stol stops quietly at the first character that is no digit, so "12ab" would pass as 12
        // without this check.
        if (used != text.size()) return std::nullopt;
        return int(std::clamp<long>(v, -1000000000L, 1000000000L));
    } catch (...) {
        return std::nullopt;
    }
}

// The pointer leads into options and holds only while that vector is unchanged. The first match
// counts.
const TUciOption* FindOption(const std::vector<TUciOption>& options, const std::string& name)
{
    // Option names are case-insensitive in the protocol.
    auto same = [&name](const TUciOption& o) {
        // The sizes must be compared first: this form of std::equal reads as many characters from
        // name as the option's name has.
        return o.Name.size() == name.size()
            && std::equal(o.Name.begin(), o.Name.end(), name.begin(),
                [](char a, char b) { return ToLowerAscii(a) == ToLowerAscii(b); });
    };
    const auto it = std::find_if(options.begin(), options.end(), same);
    return it == options.end() ? nullptr : &*it;
}

bool IsPawnLetter(char c) { return c == 'P' || c == 'p'; }

} // namespace

std::optional<TUciOption> ParseOptionLine(const std::string& line)
{
    const std::vector<std::string> w = Words(line);
    if (w.size() < 2 || w[0] != "option" || w[1] != "name") return std::nullopt;
    static const std::vector<std::string> keywords { "name", "type", "default", "min", "max",
        "var" };
    TUciOption o;
    size_t i = 2;
    o.Name = Phrase(w, i, keywords);
    bool typed = false;
    // Phrase stops only at a keyword or the end, so w[i] is a keyword on each pass. "option name
    // Skill Level type spin min 0 max 20" gives the name "Skill Level", then type "spin", min 0
    // and max 20.
    while (i < w.size()) {
        const std::string key = w[i++];
        const std::string value = Phrase(w, i, keywords);
        if (key == "type") {
            o.Type = value;
            typed = !value.empty();
        } else if (key == "default") {
            o.Default = value;
        } else if (key == "min") {
            o.Min = ToInt(value).value_or(0);
        } else if (key == "max") {
            o.Max = ToInt(value).value_or(0);
        } else if (key == "var") {
            o.Vars.push_back(value);
        }
    }
    if (o.Name.empty() || !typed) return std::nullopt;
    return o;
}

std::optional<std::string> ParseIdName(const std::string& line)
{
    const std::vector<std::string> w = Words(line);
    if (w.size() < 3 || w[0] != "id" || w[1] != "name") return std::nullopt;
    size_t i = 2;
    // With no keywords to stop at, a name that holds a word such as "type" is kept whole.
    return Phrase(w, i, {});
}

TStrengthSetting StrengthFor(const std::vector<TUciOption>& options, int elo)
{
    elo = std::clamp(elo, LowestElo, HighestElo);
    TStrengthSetting s;
    const TUciOption* limit = FindOption(options, "UCI_LimitStrength");
    const TUciOption* eloOption = FindOption(options, "UCI_Elo");
    // The range is checked because std::clamp is undefined when its lower bound exceeds the upper.
    if (limit && limit->Type == "check" && eloOption && eloOption->Type == "spin"
        && eloOption->Min <= eloOption->Max) {
        s.Method = TStrengthMethod::LimitStrength;
        s.Value = std::clamp(elo, eloOption->Min, eloOption->Max);
        s.Commands = { "setoption name " + limit->Name + " value true",
            "setoption name " + eloOption->Name + " value " + std::to_string(s.Value) };
        return s;
    }
    const TUciOption* skill = FindOption(options, "Skill Level");
    if (skill && skill->Type == "spin" && skill->Min < skill->Max) {
        // The asked range spread evenly over the engine's levels, rounded to the nearest.
        const int span = skill->Max - skill->Min;
        const int steps = HighestElo - LowestElo;
        s.Method = TStrengthMethod::SkillLevel;
        // Adding half of steps before the division rounds to the nearest level. For levels 0 to 20
        // and Elo 2000: (650 * 20 + 750) / 1500 = 9.
        s.Value = skill->Min + ((elo - LowestElo) * span + steps / 2) / steps;
        s.Commands = { "setoption name " + skill->Name + " value " + std::to_string(s.Value) };
        return s;
    }
    return s;
}

std::string UciMoveText(const SanMove& move)
{
    std::string text = SquareText(move.From) + SquareText(move.To);
    if (move.Promotion) text += ToLowerAscii(move.Promotion);
    return text;
}

TGamePosition PositionOfGame(const TChessGame& game)
{
    const bool blackBegins = game.RecordBeginsWithBlack();
    FenPosition first = RecordedPosition(game, 1, !blackBegins);
    first.HalfMoveClock = game.FirstHalfMoveClock();
    first.FullMoveNumber = game.FirstMoveNumber();

    // Replay the record's half-moves with the rules; each must be legal and lead to the next
    // recorded position, and the last must be the position the game shows.
    FenPosition at = first;
    std::string moves;
    bool consistent = true;
    // Half-moves are counted from 0 with White's first as 0, so with Black to move at move 3 this
    // is 5 and the loop plays 0 to 4. When Black begins, index 0 has no move and the loop starts
    // at 1.
    const int current = 2 * (game.CurrentMove() - 1) + (game.WhiteToMove() ? 0 : 1);
    for (int i = blackBegins ? 1 : 0; i < current && consistent; ++i) {
        const MoveInfo& e = game.MoveHistory(i / 2 + 1, i % 2 == 0);
        const MoveInfo& next = game.MoveHistory((i + 1) / 2 + 1, (i + 1) % 2 == 0);
        SanMove move { e.OldSq, e.NewSq, 0 };
        const int toRank = SquareRank(e.NewSq);
        // The record holds no promotion letter here, so it is read from the next entry's board, at
        // the square the pawn reached. Squares count from 1, the text from 0, and None is ruled
        // out before it is used as an index.
        if (e.OldSq != Square::None && IsPawnLetter(e.PositionText[size_t(Num(e.OldSq) - 1)])
            && (toRank == 1 || toRank == 8))
            move.Promotion = ToLowerAscii(next.PositionText[size_t(Num(e.NewSq) - 1)]);
        const std::vector<SanMove> legal = LegalMoves(at);
        // An entry's PositionText is the board before its move, so it is compared before the move
        // is played.
        if (e.PositionText != at.PositionText
            || std::find(legal.begin(), legal.end(), move) == legal.end()) {
            consistent = false;
            break;
        }
        at = PositionAfter(at, move);
        moves += ' ' + UciMoveText(move);
    }
    // The loop compares boards only before each move, so the one after the last move is checked
    // here.
    if (consistent && at.PositionText == game.Position() && at.WhiteToMove == game.WhiteToMove())
        return { "position fen " + ToFen(first) + (moves.empty() ? "" : " moves" + moves), at };

    FenPosition now;
    ParseFen(ToFenWithCounters(game), now);
    return { "position fen " + ToFen(now), now };
}

std::string GoCommand(const TSearchLimits& limits)
{
    if (!limits.UseClock) return "go movetime " + std::to_string(std::max(1, limits.MoveTimeMs));
    std::string text = "go wtime " + std::to_string(std::max(0, limits.WhiteTimeMs)) + " btime "
        + std::to_string(std::max(0, limits.BlackTimeMs)) + " winc "
        + std::to_string(std::max(0, limits.WhiteIncrementMs)) + " binc "
        + std::to_string(std::max(0, limits.BlackIncrementMs));
    if (limits.MovesToGo > 0) text += " movestogo " + std::to_string(limits.MovesToGo);
    return text;
}

int AnswerBoundMs(const TSearchLimits& limits, bool whiteToMove, int marginMs)
{
    // Uses the same floor of 1 ms as GoCommand, so the bound matches the time sent: 1000 ms with a
    // margin of 5000 gives 6000.
    if (!limits.UseClock) return std::max(1, limits.MoveTimeMs) + marginMs;
    const int left = whiteToMove ? limits.WhiteTimeMs : limits.BlackTimeMs;
    const int increment = whiteToMove ? limits.WhiteIncrementMs : limits.BlackIncrementMs;
    return std::max(0, left) + std::max(0, increment) + marginMs;
}

std::optional<TWording> ParseBestMove(
    const std::string& line, const FenPosition& position, SanMove& out)
{
    const std::vector<std::string> w = Words(line);
    if (w.empty() || w[0] != "bestmove")
        return Wording(QT_TRANSLATE_NOOP("Rules", "it sent no move"));
    // UCI writes a null move as "0000", and engines commonly send "(none)" when mated or
    // stalemated.
    if (w.size() < 2 || w[1] == "(none)" || w[1] == "0000")
        return Wording(QT_TRANSLATE_NOOP("Rules", "it found no move to play"));
    const std::string& text = w[1];
    // The length is settled before the text is cut up below. Words after the move, such as "ponder
    // e7e5", are ignored.
    if (text.size() != 4 && text.size() != 5)
        return Wording(QT_TRANSLATE_NOOP("Rules", "its move \"%1\" cannot be read"), { text });
    SanMove move { ParseSquare(text.substr(0, 2)), ParseSquare(text.substr(2, 2)),
        text.size() == 5 ? ToLowerAscii(text[4]) : char(0) };
    if (move.From == Square::None || move.To == Square::None
        || (move.Promotion && std::string("qrbn").find(move.Promotion) == std::string::npos))
        return Wording(QT_TRANSLATE_NOOP("Rules", "its move \"%1\" cannot be read"), { text });
    const std::vector<SanMove> legal = LegalMoves(position);
    if (std::find(legal.begin(), legal.end(), move) == legal.end())
        return Wording(
            QT_TRANSLATE_NOOP("Rules", "its move \"%1\" is not legal in this position"), { text });
    // Reached only by a legal move; on every earlier return out keeps what the caller had in it.
    out = move;
    return std::nullopt;
}

} // namespace quorvane::opponents
