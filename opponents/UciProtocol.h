// The text side of talking to an outside UCI engine: reading what it announces, choosing how to
// set its strength, and writing the position and search commands of a game. Plain C++ over the
// rules library; no process and no Qt, so every line can be checked on its own.
#pragma once

#include "chess/ChessGame.h"
#include "chess/San.h"
#include "chess/Wording.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::opponents {

// One "option name ... type ..." line of the engine's handshake.
struct TUciOption {
    std::string Name;
    std::string Type; // check, spin, combo, button or string, as the engine wrote it
    std::string Default;
    int Min = 0, Max = 0; // spin options only
    std::vector<std::string> Vars; // combo options only
};

// The option an "option" line announces; nothing for a line that is no option line or has no
// name or type.
std::optional<TUciOption> ParseOptionLine(const std::string& line);

// The engine's name from an "id name ..." line; nothing for any other line.
std::optional<std::string> ParseIdName(const std::string& line);

// The strengths a player can ask for, as Elo.
constexpr int LowestElo = 1350;
constexpr int HighestElo = 2850;

enum class TStrengthMethod {
    LimitStrength, // UCI_LimitStrength and UCI_Elo
    SkillLevel, // the engine's "Skill Level"
    TimePerMove, // nothing to set: the time per move alone decides
};

struct TStrengthSetting {
    TStrengthMethod Method = TStrengthMethod::TimePerMove;
    int Value = 0; // the Elo or the skill level sent; 0 for TimePerMove
    std::vector<std::string> Commands; // the setoption lines to send, in order
};

// How to give the engine the asked Elo (clamped to LowestElo ... HighestElo): UCI_Elo within
// the engine's own range when it offers UCI_LimitStrength and UCI_Elo, else its Skill Level
// scaled over its range, else nothing.
TStrengthSetting StrengthFor(const std::vector<TUciOption>& options, int elo);

// A move in UCI's long algebraic notation: "e2e4", "e7e8q", "e1g1" for castling.
std::string UciMoveText(const SanMove& move);

// The position the game stands at, as the engine is to get it.
struct TGamePosition {
    std::string Command; // "position fen <first position> moves <...>"
    FenPosition Current; // the position the moves lead to, to check the answer against
};

// The game's first position with the half-moves played from it up to the position the game
// stands at (after a step back, the moves up to there). When the record does not lead there (a
// position set up in the middle of a game), the current position alone, with no moves.
TGamePosition PositionOfGame(const TChessGame& game);

// What the engine may spend on a move: a fixed time, or a clock.
struct TSearchLimits {
    int MoveTimeMs = 1000; // used when UseClock is false
    bool UseClock = false;
    int WhiteTimeMs = 0, BlackTimeMs = 0;
    int WhiteIncrementMs = 0, BlackIncrementMs = 0;
    int MovesToGo = 0; // 0: not sent
};

// "go movetime N" or "go wtime .. btime .. winc .. binc .. [movestogo ..]".
std::string GoCommand(const TSearchLimits& limits);

// How long the answer to that command may take at most before the engine counts as hanging:
// the move time (or the time left on the mover's clock) and the margin.
int AnswerBoundMs(const TSearchLimits& limits, bool whiteToMove, int marginMs);

// Reads a "bestmove ..." line against the position it answers. Nothing (and out set) for a legal
// move; otherwise why it cannot be played (English() reads it in plain English).
std::optional<TWording> ParseBestMove(
    const std::string& line, const FenPosition& position, SanMove& out);

} // namespace quorvane::opponents
