/*
 * Counts down two sides' times from a supplied millisecond source and turns times into text. The
 * clock stores what a side had left when last charged and the moment counting began, so a reading
 * is a subtraction and needs no ticking. A change of the running side goes through Settle first,
 * which books the elapsed time to the side that used it. The face text and MsToNextChange share
 * their rounding helpers, so a predicted change agrees with what is shown. The last part judges
 * from the pieces on the board whether a side could still give mate.
 */
#include "app/GameClock.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace quorvane {

namespace {

constexpr std::int64_t Second = 1000;
constexpr std::int64_t Tenth = 100;
// Below this a face shows tenths of a second.
constexpr std::int64_t TenthsBelow = 20 * Second;

// Whole seconds, rounded up.
std::int64_t SecondsUp(std::int64_t ms) { return (ms + Second - 1) / Second; }
std::int64_t TenthsUp(std::int64_t ms) { return (ms + Tenth - 1) / Tenth; }

// Tests the rounded value, not the raw one: 19,950 ms rounds up to 20.0 and shows as "0:20", while
// 19,900 ms shows as "0:19.9".
bool ShowsTenths(std::int64_t ms) { return TenthsUp(ms) * Tenth < TenthsBelow; }

// Digits only, as a number no larger than the limit; none otherwise.
std::optional<std::int64_t> WholeNumber(const std::string& t, std::int64_t limit)
{
    // Nine digits at most keep the sum far from overflow before the limit is checked; leading
    // zeros count towards the nine.
    if (t.empty() || t.size() > 9) return std::nullopt;
    std::int64_t n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > limit) return std::nullopt;
    return n;
}

std::string Trimmed(const std::string& t)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(t.begin(), t.end(), blank);
    const auto last = std::find_if_not(t.rbegin(), t.rend(), blank).base();
    // For text of blanks alone, first is the end and last the beginning, so the test fails and the
    // result is empty.
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

const std::vector<TTimeControl>& PresetTimeControls()
{
    static const std::vector<TTimeControl> presets {
        { 60 * Second, 0 },
        { 180 * Second, 2 * Second },
        { 300 * Second, 0 },
        { 600 * Second, 5 * Second },
        { 900 * Second, 10 * Second },
        { 1800 * Second, 0 },
    };
    return presets;
}

std::optional<TTimeControl> ParseTimeControl(const std::string& text)
{
    const std::string t = Trimmed(text);
    const size_t plus = t.find('+');
    if (plus == std::string::npos) return std::nullopt;
    // "300+3" splits into "300" and "3". A sign, a blank beside the plus or a second plus lands in
    // one of the parts, where WholeNumber refuses it.
    const auto base = WholeNumber(t.substr(0, plus), MaxClockBaseSeconds);
    const auto increment = WholeNumber(t.substr(plus + 1), MaxClockIncrementSeconds);
    if (!base || !increment || *base == 0) return std::nullopt;
    return TTimeControl { *base * Second, *increment * Second };
}

std::string TimeControlText(const TTimeControl& control)
{
    // Parts of a second are cut off, so a control of whole seconds comes back unchanged through
    // ParseTimeControl.
    return std::to_string(control.BaseMs / Second) + "+"
        + std::to_string(control.IncrementMs / Second);
}

std::string ClockFaceText(std::int64_t ms)
{
    ms = std::max<std::int64_t>(ms, 0);
    char text[32];
    if (ShowsTenths(ms)) {
        const std::int64_t tenths = TenthsUp(ms);
        std::snprintf(text, sizeof text, "0:%02lld.%lld", static_cast<long long>(tenths / 10),
            static_cast<long long>(tenths % 10));
        return text;
    }
    // Rounding comes before the choice of form: 3,599,001 ms becomes 3600 seconds and shows as
    // "1:00:00", not "60:00".
    const std::int64_t s = SecondsUp(ms);
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
            static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(s / 60),
            static_cast<long long>(s % 60));
    return text;
}

std::string PgnClockText(std::int64_t ms)
{
    const std::int64_t s = SecondsUp(std::max<std::int64_t>(ms, 0));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
        static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return text;
}

// ---- TGameClock -------------------------------------------------------------------------------

TGameClock::TGameClock(const TTimeControl& control, TTimeSource now)
    : FControl(control)
    , FNow(std::move(now))
    , FWhiteMs(control.BaseMs)
    , FBlackMs(control.BaseMs)
{
}

std::int64_t TGameClock::Remaining(bool white) const
{
    std::int64_t left = white ? FWhiteMs : FBlackMs;
    // Just the running side is charged, and nothing is stored, so reading a time does not disturb
    // the count.
    if (FRunning == (white ? TClockSide::White : TClockSide::Black)) left -= FNow() - FRunningSince;
    return std::max<std::int64_t>(left, 0);
}

void TGameClock::Settle()
{
    const std::int64_t now = FNow();
    if (FRunning != TClockSide::None) {
        const bool white = FRunning == TClockSide::White;
        // With 60,000 ms stored, a start at 1,000 and a reading of 4,500, this leaves 56,500.
        Stored(white) = std::max<std::int64_t>(Stored(white) - (now - FRunningSince), 0);
    }
    // Set even when no clock runs, so that a side started next is not charged for the pause.
    FRunningSince = now;
}

void TGameClock::Run(TClockSide side)
{
    if (side == FRunning) return;
    // Must come before FRunning changes, or the elapsed time would be charged to the new side.
    Settle();
    FRunning = side;
}

void TGameClock::MoveMade(bool white)
{
    Settle();
    FRunning = TClockSide::None;
    // Added after the charge is cut off at 0, so an increment lifts a spent clock above 0 again;
    // ask OutOfTime before calling this.
    Stored(white) += FControl.IncrementMs;
}

void TGameClock::SetTimes(const TClockTimes& times)
{
    // Restarting the count keeps time that passed earlier from being taken off the new values.
    // FRunning is left as it was.
    FRunningSince = FNow();
    FWhiteMs = std::max<std::int64_t>(times.WhiteMs, 0);
    FBlackMs = std::max<std::int64_t>(times.BlackMs, 0);
}

std::optional<std::int64_t> TGameClock::MsToNextChange() const
{
    if (FRunning == TClockSide::None) return std::nullopt;
    const std::int64_t left = Remaining(FRunning == TClockSide::White);
    if (left == 0) return std::nullopt;
    // The face changes when the time left drops to the next lower value it shows: a tenth below,
    // or a second below, or to the first time shown in tenths.
    std::int64_t next;
    if (ShowsTenths(left)) {
        // With 12,340 ms left the face shows 12.4; it changes at 12,300, in 40 ms.
        next = (TenthsUp(left) - 1) * Tenth;
    } else {
        next = (SecondsUp(left) - 1) * Second;
        // From "0:20" the next face is "0:19.9", not "0:19": with 19,950 ms left the change comes
        // at 19,900, in 50 ms.
        if (next < TenthsBelow) next = TenthsBelow - Tenth;
    }
    return left - next;
}

void TGameClock::Remember(int ply)
{
    if (ply < 0) return;
    // Cuts off later positions or, when the ply lies beyond the end, fills the gap with empty
    // entries, which TimesAt reports as none.
    FRecord.resize(size_t(ply) + 1);
    FRecord[size_t(ply)] = Times();
}

std::optional<TClockTimes> TGameClock::TimesAt(int ply) const
{
    if (ply < 0 || size_t(ply) >= FRecord.size()) return std::nullopt;
    return FRecord[size_t(ply)];
}

bool TGameClock::Restore(int ply)
{
    const auto times = TimesAt(ply);
    if (!times) return false;
    // The record is left whole, so later positions can still be restored until Remember cuts them
    // off.
    SetTimes(*times);
    return true;
}

// ---- Mating material --------------------------------------------------------------------------

namespace {

struct TMaterial {
    int Others = 0; // pawns, rooks and queens
    int Knights = 0;
    int LightBishops = 0;
    int DarkBishops = 0;

    bool LoneKing() const { return Others + Knights + LightBishops + DarkBishops == 0; }
};

TMaterial MaterialOf(const std::string& text, bool white)
{
    TMaterial m;
    for (size_t i = 0; i < text.size() && i < 64; ++i) {
        const char c = text[i];
        // Skips empty squares and the other side's pieces; kings reach the default case below and
        // are not counted.
        if (c == ' ' || (std::isupper(static_cast<unsigned char>(c)) != 0) != white) continue;
        // a8, the first square, is a light one.
        const bool light = (i % 8 + i / 8) % 2 == 0;
        switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'p':
        case 'r':
        case 'q':
            ++m.Others;
            break;
        case 'n':
            ++m.Knights;
            break;
        case 'b':
            ++(light ? m.LightBishops : m.DarkBishops);
            break;
        default:
            break;
        }
    }
    return m;
}

} // namespace

bool CanEverMate(const std::string& positionText, bool white)
{
    const TMaterial own = MaterialOf(positionText, white);
    const TMaterial other = MaterialOf(positionText, !white);
    if (own.Others > 0) return true;
    const int minors = own.Knights + own.LightBishops + own.DarkBishops;
    if (minors == 0) return false;
    if (own.Knights == 0 && (own.LightBishops == 0 || own.DarkBishops == 0)) {
        // Bishops that all run on one colour never cover a square of the other: the king is
        // mated only if pieces of the other side wall it in on squares of the other colour.
        const int otherColour = own.LightBishops > 0 ? other.DarkBishops : other.LightBishops;
        return other.Others + other.Knights + otherColour > 0;
    }
    // A single bishop was settled above, so this is a lone knight, which needs some other piece to
    // wall the king in.
    if (minors == 1) return !other.LoneKing();
    return true;
}

} // namespace quorvane
