// A stand-in UCI engine for the tests: it plays the first legal move of the position it is
// given, or misbehaves in the way its first argument names. With "--log FILE" it writes every
// line it reads to FILE.
#include "chess/Fen.h"
#include "chess/San.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace quorvane;

namespace {

// Standard output to a pipe is held back in a buffer, so each line is flushed; otherwise the
// program reading it would wait for an answer already given.
void Say(const std::string& line) { std::cout << line << '\n' << std::flush; }

// Never returns: a process that gets here ends only when it is killed from outside.
void SleepForever()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// The position of a "position ..." command, or nothing when it cannot be read.
bool ReadPosition(const std::string& line, FenPosition& out)
{
    std::istringstream in(line);
    std::string word, fen;
    in >> word >> word;
    if (word == "startpos") {
        fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
        in >> word;
    } else if (word == "fen") {
        // The word "moves" is consumed here, as it is after "startpos", so the loop below begins
        // at the first move.
        while (in >> word && word != "moves")
            fen += (fen.empty() ? "" : " ") + word;
    } else {
        return false;
    }
    // A true result of ParseFen or ReadSan means failure. A bad move further on leaves the
    // position as it stood after the moves before it.
    if (ParseFen(fen, out)) return false;
    while (in >> word) {
        SanMove move;
        if (ReadSan(out, word, move)) return false;
        out = PositionAfter(out, move);
    }
    return true;
}

// Mate and stalemate leave no legal move and give "(none)". A promotion adds its piece to the two
// squares, as in "e7e8q".
std::string FirstMove(const FenPosition& position)
{
    const std::vector<SanMove> moves = LegalMoves(position);
    if (moves.empty()) return "(none)";
    const SanMove& m = moves.front();
    std::string text = SquareText(m.From) + SquareText(m.To);
    if (m.Promotion) text += m.Promotion;
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string behaviour = argc > 1 ? argv[1] : "plays";
    std::ofstream log;
    // The scan starts after the behaviour and needs a word following "--log". Appending keeps the
    // lines of an earlier run on the same file.
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--log") log.open(argv[i + 1], std::ios::app);

    // The flood starts before any input is read, so neither "uci" nor "quit" has an effect on it.
    if (behaviour == "garbage-flood") {
        // Endless text without a line break.
        const std::string chunk(4096, 'x');
        for (;;)
            std::cout << chunk << std::flush;
    }

    FenPosition position;
    // With the start position set beforehand, a "go" without a "position" still has a move to
    // answer with.
    ReadPosition("position startpos", position);
    bool searching = false;
    bool stopped = false;
    std::string line;
    while (std::getline(std::cin, line)) {
        // Written and flushed before any behaviour takes effect, so a test can see a line in the
        // file while the engine is running, even from a silent one.
        if (log.is_open()) log << line << std::endl;
        if (behaviour == "silent") continue;
        if (line == "uci") {
            Say("id name Fake Engine 1.0");
            Say("id author nobody");
            Say("option name Hash type spin default 16 min 1 max 1024");
            // "skill-only" leaves out the two Elo options, and "no-strength" the skill level as
            // well, so that only Hash remains.
            if (behaviour != "skill-only" && behaviour != "no-strength") {
                Say("option name UCI_LimitStrength type check default false");
                Say("option name UCI_Elo type spin default 1500 min 1400 max 2700");
            }
            if (behaviour != "no-strength")
                Say("option name Skill Level type spin default 20 min 0 max 20");
            Say("some line no engine would write");
            if (behaviour != "no-uciok") Say("uciok");
        } else if (line == "isready") {
            if (behaviour != "no-readyok") Say("readyok");
        } else if (line.rfind("position", 0) == 0) {
            if (!ReadPosition(line, position)) Say("info string cannot read " + line);
        } else if (line.rfind("go", 0) == 0) {
            if (behaviour == "crashes") std::abort();
            if (behaviour == "exits") std::exit(3);
            if (behaviour == "hangs") continue;
            if (behaviour == "illegal") {
                Say("bestmove e2e5");
                continue;
            }
            if (behaviour == "garbage") {
                Say("bestmove zz99");
                continue;
            }
            if (behaviour == "no-move") {
                Say("bestmove (none)");
                continue;
            }
            Say("info depth 1 score cp 0");
            // "first-search-waits-for-stop" withholds its move until a stop has been answered, and
            // later searches answer at once; "ignores-stop" withholds every one.
            if ((behaviour == "first-search-waits-for-stop" && !stopped)
                || behaviour == "ignores-stop") {
                searching = true;
                continue;
            }
            Say("bestmove " + FirstMove(position));
        } else if (line == "stop") {
            if (searching && behaviour != "ignores-stop") {
                // The answer of a stopped search: a move of the position it searched.
                Say("bestmove " + FirstMove(position));
                searching = false;
                stopped = true;
            }
        } else if (line == "quit") {
            if (behaviour == "ignores-quit") SleepForever();
            return 0;
        }
    }
    // Reached when the input is closed: closing the pipe does not end this behaviour either.
    if (behaviour == "ignores-quit") SleepForever();
    return 0;
}
