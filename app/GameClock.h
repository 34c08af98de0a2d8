// The game's clocks: a time control, the two sides' remaining times as they run, and the times
// each position of the game was reached with, so that a step back through the game gives them
// back. Plain C++: the time comes from a source the owner gives (the window a steady clock, tests
// one they move by hand), so nothing here waits or reads the real time itself. Not thread-safe:
// one owner calls it, the window thread in the game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// Each side's time at the start of a game and the increment added after each of its moves, in
// milliseconds.
struct TTimeControl {
    std::int64_t BaseMs = 0;
    std::int64_t IncrementMs = 0;

    bool operator==(const TTimeControl& o) const
    {
        return BaseMs == o.BaseMs && IncrementMs == o.IncrementMs;
    }
    bool operator!=(const TTimeControl& o) const { return !(*this == o); }
};

// The longest time and increment a time control may give, in seconds.
constexpr std::int64_t MaxClockBaseSeconds = 24 * 3600;
constexpr std::int64_t MaxClockIncrementSeconds = 3600;

// The usual time controls, fastest first: 1+0, 3+2, 5+0, 10+5, 15+10, 30+0 (minutes + seconds).
const std::vector<TTimeControl>& PresetTimeControls();

// "seconds+increment" in whole seconds ("300+3"), as the settings keep it; blanks around it are
// allowed. None for anything else: empty text, other characters, no time at all (a base of 0)
// or more than the longest allowed.
std::optional<TTimeControl> ParseTimeControl(const std::string& text);
// The text ParseTimeControl reads: whole seconds, "300+3".
std::string TimeControlText(const TTimeControl& control);

// A remaining time as a clock face shows it: "m:ss", "h:mm:ss" from an hour on, and "0:ss.t"
// with tenths below 20 seconds. The time is rounded up to what the face shows, so a face reads
// 0 only when no time is left at all.
std::string ClockFaceText(std::int64_t ms);
// A remaining time as a PGN clock comment holds it, "h:mm:ss", rounded up to the second.
std::string PgnClockText(std::int64_t ms);

// Both sides' remaining times, in milliseconds.
struct TClockTimes {
    std::int64_t WhiteMs = 0;
    std::int64_t BlackMs = 0;

    bool operator==(const TClockTimes& o) const
    {
        return WhiteMs == o.WhiteMs && BlackMs == o.BlackMs;
    }
};

enum class TClockSide { None, White, Black };

class TGameClock {
public:
    // Milliseconds on a clock that never goes back.
    using TTimeSource = std::function<std::int64_t()>;

    // Both sides start with the control's time; no clock runs.
    TGameClock(const TTimeControl& control, TTimeSource now);

    const TTimeControl& Control() const { return FControl; }

    // A side's remaining time now (the running side's counted down to this moment), never below
    // 0.
    std::int64_t Remaining(bool white) const;
    TClockTimes Times() const { return { Remaining(true), Remaining(false) }; }
    bool OutOfTime(bool white) const { return Remaining(white) == 0; }

    // Which side's clock runs.
    TClockSide Running() const { return FRunning; }
    // Lets this side's clock run from now (None: stops both); the side that ran until now keeps
    // what it had left at this moment. Asking for the side that runs already changes nothing.
    void Run(TClockSide side);
    // A side has moved: its clock stops with what it has left now, plus the increment. The other
    // side's clock does not start by itself.
    void MoveMade(bool white);
    // Puts both clocks at these times; a running clock counts down from them from now on.
    void SetTimes(const TClockTimes& times);

    // Milliseconds from now until the running clock's face (ClockFaceText) next changes; none
    // when no clock runs or the running one has reached 0.
    std::optional<std::int64_t> MsToNextChange() const;

    // The times of the positions of a game, by the position's place in play order (0 the first
    // position with White to move, 1 with Black ...). Remember keeps the times now for that
    // position and forgets every later one (the game goes on from there); Restore puts the
    // clocks at a position's times and is false, changing nothing, for one not kept.
    void Remember(int ply);
    std::optional<TClockTimes> TimesAt(int ply) const;
    bool Restore(int ply);

private:
    std::int64_t& Stored(bool white) { return white ? FWhiteMs : FBlackMs; }
    // Charges the running side with the time since it started, and restarts its count from now.
    void Settle();

    TTimeControl FControl;
    TTimeSource FNow;
    std::int64_t FWhiteMs;
    std::int64_t FBlackMs;
    TClockSide FRunning = TClockSide::None;
    std::int64_t FRunningSince = 0;
    std::vector<std::optional<TClockTimes>> FRecord;
};

// Whether the side could ever give mate, whatever the other side plays: false with a lone king,
// a king with one knight or one bishop against a lone king, and a king with bishops all on
// squares of one colour against a king with nothing but bishops on that colour. The position is
// the 64-character position text (a8 first, upper case White).
bool CanEverMate(const std::string& positionText, bool white);

} // namespace quorvane
