// The UCI protocol: input lines, commands, the position and its move list, "go" and options.
#include "engine/UciEngine.h"

#include "chess/Fen.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace quorvane {

namespace {

constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr int DeepestPerft = 20;

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A whole number of at least 1, or nothing. Numbers too big for an int saturate.
bool ParseCount(const std::string& text, int& out)
{
    if (text.empty()) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = std::min(v * 10 + (c - '0'), 1000000000LL);
    }
    if (v < 1) return false;
    out = int(v);
    return true;
}

// A whole number, negative too (a GUI may send a clock below zero), or nothing. Numbers too big
// saturate.
bool ParseNumber(const std::string& text, std::int64_t& out)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    if (digits.empty()) return false;
    std::int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        v = std::min<std::int64_t>(v * 10 + (c - '0'), 1000000000000LL);
    }
    out = negative ? -v : v;
    return true;
}

enum class LineRead { Line, TooLong, End };

// Reads up to the next line end (LF, CR or CR LF). A line longer than the limit is not kept:
// the rest of it is skipped, so a hostile line costs no more memory than the limit.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t limit)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool any = false, tooLong = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            if (tooLong) return LineRead::TooLong;
            return any ? LineRead::Line : LineRead::End;
        }
        any = true;
        // A lone CR ends a line too; the LF of a CR LF then ends an empty one, which says
        // nothing.
        if (c == '\n' || c == '\r') return tooLong ? LineRead::TooLong : LineRead::Line;
        if (tooLong) continue;
        if (line.size() == limit) {
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
            continue;
        }
        line.push_back(char(c));
    }
}

} // namespace

std::string MoveText(std::uint32_t code)
{
    std::string text
        = SquareText(RulesSquare(MoveFrom(code))) + SquareText(RulesSquare(MoveTo(code)));
    const int promote = MovePromoteOf(code);
    if (promote >= Knight && promote <= Queen) text += "nbrq"[promote - 1];
    return text;
}

std::string ScoreText(std::int32_t score)
{
    const int mateBound = TChessEngine::Infinity - TChessEngine::MaxPly;
    if (score >= mateBound)
        return "mate " + std::to_string((TChessEngine::Infinity - score + 1) / 2);
    if (score <= -mateBound)
        return "mate -" + std::to_string((TChessEngine::Infinity + score + 1) / 2);
    return "cp " + std::to_string(score);
}

TUciEngine::TUciEngine(std::ostream& out)
    : FOut(out)
{
    NewEngine();
}

TUciEngine::~TUciEngine() { StopSearch(); }

void TUciEngine::Say(const std::string& line)
{
    std::lock_guard<std::mutex> lock(FOutMutex);
    FOut << line << '\n' << std::flush;
}

void TUciEngine::Run(std::istream& in)
{
    std::string line;
    for (;;) {
        const LineRead read = ReadLine(in, line, MaxLineLength);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            Say("info string input line longer than " + std::to_string(MaxLineLength)
                + " bytes refused");
            continue;
        }
        if (!Handle(line)) return;
    }
    WaitForSearch();
}

bool TUciEngine::Handle(const std::string& line)
{
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    const std::string& command = words[0];

    // Answered at once, also while a search runs.
    if (command == "isready") {
        Say("readyok");
        return true;
    }
    if (command == "stop") {
        StopSearch();
        return true;
    }
    if (command == "quit") {
        StopSearch();
        return false;
    }
    if (command == "d") {
        Display();
        return true;
    }
    if (command == "legal") {
        Legal();
        return true;
    }

    // Everything else waits until a running search has finished ("stop" ends one early).
    if (command == "uci") {
        Say("id name Quorvane");
        Say("id author the Quorvane developers");
        Say("option name Depth type spin default " + std::to_string(DefaultDepth) + " min 1 max "
            + std::to_string(TChessEngine::MaxSearchDepth));
        Say("option name Move Overhead type spin default " + std::to_string(DefaultMoveOverhead)
            + " min 0 max " + std::to_string(MaxMoveOverhead));
        Say("uciok");
    } else if (command == "ucinewgame") {
        WaitForSearch();
        NewEngine();
        FGame.NewGame();
    } else if (command == "position") {
        WaitForSearch();
        Position(words);
    } else if (command == "go") {
        WaitForSearch();
        Go(words);
    } else if (command == "setoption") {
        WaitForSearch();
        SetOption(words);
    } else if (command == "bench") {
        WaitForSearch();
        Bench(words);
    } else if (command == "eval") {
        WaitForSearch();
        Eval();
    } else {
        Say("info string unknown command: " + command);
    }
    return true;
}

void TUciEngine::Position(const std::vector<std::string>& words)
{
    size_t i = 1;
    FenPosition fen;
    if (i < words.size() && words[i] == "startpos") {
        ParseFen(StartFen, fen);
        ++i;
    } else if (i < words.size() && words[i] == "fen") {
        std::string text;
        for (++i; i < words.size() && words[i] != "moves"; ++i)
            text += words[i] + ' ';
        if (auto err = ParseFen(text, fen)) {
            Say("info string malformed FEN (" + err->Message + "); position unchanged");
            return;
        }
        // The board takes any placement, but a search needs a game: the engine would move a
        // king into check or take one, or search for minutes among many kings.
        if (auto err = CheckGameFen(fen)) {
            Say("info string FEN refused (" + err->Message + "); position unchanged");
            return;
        }
    } else {
        Say("info string position needs startpos or fen; position unchanged");
        return;
    }
    if (i < words.size() && words[i] != "moves") {
        Say("info string expected moves after the position, got " + words[i]
            + "; position unchanged");
        return;
    }

    ApplyFen(FGame, fen);
    for (++i; i < words.size(); ++i) {
        if (!PlayListMove(words[i])) {
            Say("info string move " + words[i] + " refused; the rest of the list is ignored");
            break;
        }
    }
    if (FGame.IsThreefold()) RestartFromCurrentPosition();
}

bool TUciEngine::PlayListMove(const std::string& m)
{
    if (m.size() != 4 && m.size() != 5) return false;
    const Square from = ParseSquare(m.substr(0, 2));
    const Square to = ParseSquare(m.substr(2, 2));
    const bool promotion = m.size() == 5;
    if (from == Square::None || to == Square::None) return false;
    if (promotion && std::string("qrbn").find(m[4]) == std::string::npos) return false;
    FGame.SetPromotionPiece(promotion ? m[4] : 'q');
    if (FGame.ExecuteMove(from, to)) return true;
    if (!FGame.IsThreefold()) return false;
    // The rules refuse every move once a position has occurred three times, but the GUI keeps
    // the game and its draw rules; the engine follows the GUI's game from the position as it
    // stands.
    RestartFromCurrentPosition();
    return FGame.ExecuteMove(from, to);
}

// The current position as the start of a new game record (the engine needs no earlier
// positions: it knows no repetitions).
void TUciEngine::RestartFromCurrentPosition()
{
    FenPosition fen;
    ParseFen(ToFen(FGame), fen);
    ApplyFen(FGame, fen);
}

void TUciEngine::SetOption(const std::vector<std::string>& words)
{
    // setoption name NAME value V, where the name may have several words ("Move Overhead").
    const auto valueAt = std::find(words.begin(), words.end(), "value");
    if (words.size() >= 5 && words[1] == "name" && valueAt != words.end()
        && valueAt - words.begin() >= 3 && valueAt + 2 == words.end()) {
        std::string name;
        for (auto w = words.begin() + 2; w != valueAt; ++w)
            name += (name.empty() ? "" : " ") + *w;
        std::transform(name.begin(), name.end(), name.begin(), ToLowerAscii);
        const std::string& value = *(valueAt + 1);
        int depth = 0;
        if (name == "depth" && ParseCount(value, depth) && depth <= TChessEngine::MaxSearchDepth) {
            FDepthOption = depth;
            return;
        }
        std::int64_t overhead = 0;
        if (name == "move overhead" && ParseNumber(value, overhead) && overhead >= 0
            && overhead <= MaxMoveOverhead) {
            FMoveOverhead = overhead;
            return;
        }
    }
    Say("info string unsupported option; the options are Depth (1 to "
        + std::to_string(TChessEngine::MaxSearchDepth) + ") and Move Overhead (0 to "
        + std::to_string(MaxMoveOverhead) + " ms)");
}

void TUciEngine::Go(const std::vector<std::string>& words)
{
    int depth = FDepthOption;
    bool depthGiven = false, infinite = false;
    std::int64_t moveTime = -1, nodes = 0;
    TUciClock clock;
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "infinite") {
            infinite = true;
            depth = TChessEngine::MaxSearchDepth;
        }
        if (words[i] == "perft") {
            int n = 0;
            if (i + 1 < words.size() && ParseCount(words[i + 1], n) && n <= DeepestPerft)
                StartWorker([this, n] { PerftJob(n); });
            else
                Say("info string go perft needs a depth from 1 to " + std::to_string(DeepestPerft));
            return;
        }
        if (words[i] == "depth") {
            if (i + 1 >= words.size() || !ParseCount(words[i + 1], depth)) {
                Say("info string go depth needs a depth from 1 to "
                    + std::to_string(TChessEngine::MaxSearchDepth));
                return;
            }
            if (depth > TChessEngine::MaxSearchDepth) {
                Say("info string depth " + std::to_string(depth)
                    + " is beyond the engine's deepest; " + "searching to depth "
                    + std::to_string(TChessEngine::MaxSearchDepth));
                depth = TChessEngine::MaxSearchDepth;
            }
            depthGiven = true;
            ++i;
            continue;
        }
        // The clock and node limits take a number each; a word that is no number is ignored
        // with its limit.
        std::int64_t* target = words[i] == "wtime" ? &clock.WhiteTime
            : words[i] == "btime"                  ? &clock.BlackTime
            : words[i] == "winc"                   ? &clock.WhiteIncrement
            : words[i] == "binc"                   ? &clock.BlackIncrement
            : words[i] == "movetime"               ? &moveTime
            : words[i] == "nodes"                  ? &nodes
                                                   : nullptr;
        std::int64_t value = 0;
        if (words[i] == "movestogo" && i + 1 < words.size() && ParseNumber(words[i + 1], value)) {
            clock.MovesToGo = int(std::clamp<std::int64_t>(value, 0, 1000));
            ++i;
        } else if (target && i + 1 < words.size() && ParseNumber(words[i + 1], value)) {
            *target = std::max<std::int64_t>(value, 0);
            ++i;
        }
    }

    // A fixed time for the move is also the moment past which no iteration runs; a clock's is
    // what is left once the move's overhead is paid.
    std::int64_t budget = moveTime, limit = moveTime;
    if (budget < 0) {
        budget = TimeForMove(clock, FGame.WhiteToMove(), FMoveOverhead);
        limit = TimeLimitForMove(clock, FGame.WhiteToMove(), FMoveOverhead);
    }
    // Under a clock or a node limit the search deepens until the limit, unless a depth is
    // given too.
    if ((budget >= 0 || nodes > 0) && !depthGiven && !infinite)
        depth = TChessEngine::MaxSearchDepth;
    StartSearch(
        depth, infinite, std::uint64_t(nodes), infinite ? -1 : budget, infinite ? -1 : limit);
}

std::int64_t TimeForMove(const TUciClock& clock, bool whiteToMove, std::int64_t overheadMs)
{
    const std::int64_t left = whiteToMove ? clock.WhiteTime : clock.BlackTime;
    if (left < 0) return -1;
    const std::int64_t increment = whiteToMove ? clock.WhiteIncrement : clock.BlackIncrement;
    const int movesToGo = clock.MovesToGo > 0 ? clock.MovesToGo : TUciEngine::DefaultMovesToGo;
    // This move's increment comes only after it has been made; each later one comes before the
    // control. One overhead more than there are moves is kept for the answer to the last.
    const std::int64_t pool
        = left + increment * (movesToGo - 1) - overheadMs * (std::int64_t(movesToGo) + 1);
    const std::int64_t usable = left - overheadMs;
    std::int64_t reserve = TUciEngine::SafetyMarginMs;
    if (movesToGo == 1 || left < TUciEngine::LowTimeMs) reserve = std::max(reserve, usable / 5);
    return std::max<std::int64_t>(1, std::min(pool / movesToGo, usable - reserve));
}

std::int64_t TimeLimitForMove(const TUciClock& clock, bool whiteToMove, std::int64_t overheadMs)
{
    const std::int64_t left = whiteToMove ? clock.WhiteTime : clock.BlackTime;
    if (left < 0) return -1;
    return std::max<std::int64_t>(0, left - overheadMs);
}

} // namespace quorvane
