// The game clocks without a window: the time control as the settings keep it, the faces the
// clock line shows, the running and the increment, the times kept for each position, when the
// running face next changes, and who can still mate when a flag falls. Time is a number the
// tests move by hand.
#include "app/GameClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace quorvane::test {
namespace {

// One text and what reading it must give. Text is in seconds while Control is in milliseconds, so
// "300+3" stands beside 300000 and 3000; an empty Control means the text must be refused.
struct ParseCase {
    const char* Name;
    const char* Text;
    std::optional<TTimeControl> Control;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.Name; }

class TimeControlText : public ::testing::TestWithParam<ParseCase> { };

TEST_P(TimeControlText, ReadsSecondsPlusIncrementAndNothingElse)
{
    const ParseCase& c = GetParam();
    // Two optionals are equal when both are empty or both hold equal values, so a refused text
    // passes just for the rows with std::nullopt.
    EXPECT_EQ(ParseTimeControl(c.Text), c.Control);
    if (c.Control) {
        // The round trip compares controls, not texts, because " 180+2 " is read with its blanks
        // but need not be written back with them. The function is qualified because the test class
        // of the same name hides it in this namespace.
        EXPECT_EQ(ParseTimeControl(quorvane::TimeControlText(*c.Control)), c.Control);
    }
}

// clang-format off
const ParseCase ParseCases[] = {
    { "FiveMinutesThreeSeconds", "300+3",     TTimeControl { 300000, 3000 } },
    { "NoIncrement",             "60+0",      TTimeControl { 60000, 0 } },
    { "FiveSeconds",             "5+0",       TTimeControl { 5000, 0 } },
    { "BlanksAround",            " 180+2 ",   TTimeControl { 180000, 2000 } },
    { "LongestAllowed",          "86400+3600", TTimeControl { 86400000, 3600000 } },
    { "Empty",                   "",          std::nullopt },
    { "NoPlus",                  "300",       std::nullopt },
    { "NoTime",                  "0+5",       std::nullopt },
    { "Negative",                "-300+3",    std::nullopt },
    { "MinutesWritten",          "5m+3",      std::nullopt },
    { "TwoPluses",               "300+3+1",   std::nullopt },
    { "NoIncrementNumber",       "300+",      std::nullopt },
    { "TooLong",                 "86401+0",   std::nullopt },
    { "IncrementTooLong",        "300+3601",  std::nullopt },
    { "HugeNumber",              "99999999999999999999+0", std::nullopt },
    { "Garbage",                 "fast",      std::nullopt },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GameClock, TimeControlText, ::testing::ValuesIn(ParseCases),
    [](const auto& info) { return std::string(info.param.Name); });

// A time left in milliseconds and the face it must show. Ms may be negative, and then the face
// stays at nothing.
struct FaceCase {
    const char* Name;
    std::int64_t Ms;
    const char* Face;
};
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.Name; }

class ClockFace : public ::testing::TestWithParam<FaceCase> { };

TEST_P(ClockFace, ShowsTheTimeRoundedUpWithTenthsBelowTwentySeconds)
{
    // Rounding up comes before the choice of form. 298001 ms is a little over 298 s, so it shows
    // as 299 s, "4:59". 19950 ms rounds up to 20.0 s and so takes the form without tenths, "0:20";
    // 19900 ms is the first to show them, "0:19.9".
    EXPECT_EQ(ClockFaceText(GetParam().Ms), GetParam().Face);
}

// clang-format off
const FaceCase FaceCases[] = {
    { "FiveMinutes",            300000,  "5:00" },
    { "JustUnderFiveMinutes",   299999,  "5:00" },
    { "OneMsPastASecond",       298001,  "4:59" },
    { "TwentySeconds",          20000,   "0:20" },
    { "JustUnderTwenty",        19950,   "0:20" },
    { "FirstTenths",            19900,   "0:19.9" },
    { "FiveSeconds",            5000,    "0:05.0" },
    { "LastTenth",              1,       "0:00.1" },
    { "Nothing",                0,       "0:00.0" },
    { "BelowNothing",           -20,     "0:00.0" },
    { "AnHour",                 3600000, "1:00:00" },
    { "JustUnderAnHour",        3599001, "1:00:00" },
    { "UnderAnHour",            3599000, "59:59" },
    { "TenHours",               36000000, "10:00:00" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GameClock, ClockFace, ::testing::ValuesIn(FaceCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(GameClock, PgnClockIsHoursMinutesSecondsRoundedUp)
{
    EXPECT_EQ(PgnClockText(300000), "0:05:00");
    // 302.5 s rounds up to 303 s, which is 5 minutes 3 seconds. Unlike the face, this text keeps
    // the hours even when they are 0.
    EXPECT_EQ(PgnClockText(302500), "0:05:03");
    EXPECT_EQ(PgnClockText(3723000), "1:02:03");
    EXPECT_EQ(PgnClockText(0), "0:00:00");
}

TEST(GameClock, PresetsAreTheUsualControlsFastestFirst)
{
    // Joining the presets into one string checks their number, values and order at once, so a
    // preset added, dropped or moved has to be changed in the expected text too.
    std::string texts;
    for (const TTimeControl& c : PresetTimeControls())
        texts += quorvane::TimeControlText(c) + " ";
    EXPECT_EQ(texts, "60+0 180+2 300+0 600+5 900+10 1800+0 ");
}

// Gives the tests a clock whose time stands still until they add to Now.
class Clock : public ::testing::Test {
protected:
    std::int64_t Now = 1000;
    TGameClock Make(TTimeControl control)
    {
        // The lambda holds the fixture's this and reads Now at each call, so a later "Now += 1500"
        // reaches a clock already made. The clock must not outlive the fixture.
        return TGameClock(control, [this] { return Now; });
    }
};

TEST_F(Clock, OnlyTheRunningSideCountsDownAndTheMoverGetsTheIncrement)
{
    TGameClock clock = Make({ 60000, 2000 });
    EXPECT_EQ(clock.Running(), TClockSide::None);
    Now += 5000; // nothing runs yet
    EXPECT_EQ(clock.Times(), (TClockTimes { 60000, 60000 }));

    clock.Run(TClockSide::White);
    Now += 1500;
    EXPECT_EQ(clock.Remaining(true), 58500);
    EXPECT_EQ(clock.Remaining(false), 60000);
    clock.Run(TClockSide::White); // already running: its start stays
    Now += 500;
    // 60000 - 1500 - 500. Had the second Run started the count afresh without taking off the first
    // 1500 ms, this would read 59500.
    EXPECT_EQ(clock.Remaining(true), 58000);

    // MoveMade takes off the time used, adds the increment and leaves no side running, so the
    // caller must start the other side itself.
    clock.MoveMade(true);
    EXPECT_EQ(clock.Running(), TClockSide::None);
    EXPECT_EQ(clock.Remaining(true), 60000); // 58000 + 2000
    clock.Run(TClockSide::Black);
    Now += 10000;
    EXPECT_EQ(clock.Times(), (TClockTimes { 60000, 50000 }));
    // Stopping keeps the 10000 ms Black has used; the next 10000 ms cost neither side anything.
    clock.Run(TClockSide::None);
    Now += 10000;
    EXPECT_EQ(clock.Times(), (TClockTimes { 60000, 50000 }));
}

TEST_F(Clock, TimeNeverGoesBelowNothingAndTheIncrementComesOnTop)
{
    TGameClock clock = Make({ 5000, 1000 });
    clock.Run(TClockSide::Black);
    Now += 7000;
    EXPECT_EQ(clock.Remaining(false), 0);
    EXPECT_TRUE(clock.OutOfTime(false));
    EXPECT_FALSE(clock.OutOfTime(true));
    clock.MoveMade(false);
    // The time is held at 0 before the increment is added: 0 + 1000, not 5000 - 7000 + 1000 =
    // -1000. After MoveMade the remaining time therefore no longer shows that the flag fell.
    EXPECT_EQ(clock.Remaining(false), 1000);
}

TEST_F(Clock, EachPositionsTimesComeBackAndALaterMoveForgetsTheOldLine)
{
    TGameClock clock = Make({ 60000, 0 });
    // The times are kept under the number of half-moves played, with 0 for the starting position.
    clock.Remember(0);
    clock.Run(TClockSide::White);
    Now += 3000;
    clock.MoveMade(true);
    clock.Remember(1);
    clock.Run(TClockSide::Black);
    Now += 4000;
    clock.MoveMade(false);
    clock.Remember(2);
    // White used 3000 ms of 60000 and Black 4000 ms.
    EXPECT_EQ(clock.TimesAt(2), (TClockTimes { 57000, 56000 }));

    clock.Run(TClockSide::White);
    Now += 1000;
    // The 1000 ms White has just run are dropped with the restore: White is back at 57000, not
    // 56000. Restore changes the times but not which side runs.
    ASSERT_TRUE(clock.Restore(1)); // back to Black's turn after White's first move
    EXPECT_EQ(clock.Times(), (TClockTimes { 57000, 60000 }));
    EXPECT_EQ(clock.Running(), TClockSide::White); // still running, from the times given back
    Now += 1000;
    EXPECT_EQ(clock.Remaining(true), 56000);

    clock.Remember(1); // a new move from here: the old continuation is gone
    EXPECT_FALSE(clock.TimesAt(2).has_value());
    // A position with no kept times, whether forgotten or negative, is answered with false.
    EXPECT_FALSE(clock.Restore(2));
    EXPECT_FALSE(clock.Restore(-1));
    EXPECT_TRUE(clock.TimesAt(0).has_value());
}

// White's time left and the wait until the face changes, both in milliseconds. Next is empty when
// no further change can come.
struct ChangeCase {
    const char* Name;
    std::int64_t Left;
    std::optional<std::int64_t> Next;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.Name; }

class NextChange : public Clock, public ::testing::WithParamInterface<ChangeCase> { };

TEST_P(NextChange, ComesWhenTheFaceShowsTheNextLowerTime)
{
    const ChangeCase& c = GetParam();
    TGameClock clock = Make({ 600000, 0 });
    clock.SetTimes({ c.Left, 600000 });
    clock.Run(TClockSide::White);
    // With 299500 ms left the face shows "5:00" until 299000 ms, so the wait is 500. At 20000 ms
    // the next face is already "0:19.9", so the wait drops from a second to 100.
    EXPECT_EQ(clock.MsToNextChange(), c.Next);
    if (!c.Next) return;
    // Just before it the face is the same, at it the face has changed.
    const std::string face = ClockFaceText(clock.Remaining(true));
    // Checking on both sides of the moment catches either error: an answer too late fails the
    // first comparison, one too early the second.
    Now += *c.Next - 1;
    EXPECT_EQ(ClockFaceText(clock.Remaining(true)), face);
    Now += 1;
    EXPECT_NE(ClockFaceText(clock.Remaining(true)), face);
}

// clang-format off
const ChangeCase ChangeCases[] = {
    { "WholeMinute",       300000, 1000 },
    { "MidSecond",         299500, 500 },
    { "TwentyOneSeconds",  21000,  1000 },
    { "TwentySeconds",     20000,  100 },
    { "InTenths",          19950,  50 },
    { "TenthsEveryTenth",  5000,   100 },
    { "LastTenth",         30,     30 },
    { "AtNothing",         0,      std::nullopt },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GameClock, NextChange, ::testing::ValuesIn(ChangeCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Clock, NoChangeComesWhileNoClockRuns)
{
    TGameClock clock = Make({ 60000, 0 });
    // There are 60000 ms left, but a new clock has no side running, so its face cannot change.
    EXPECT_FALSE(clock.MsToNextChange().has_value());
}

struct MateCase {
    const char* Name;
    const char* Fen; // the placement only
    bool WhiteCanMate;
    bool BlackCanMate;
};
// Makes a failing row print by its name instead of its raw bytes.
void PrintTo(const MateCase& c, std::ostream* os) { *os << c.Name; }

// The 64-character position text of a FEN placement.
std::string PositionText(const std::string& placement)
{
    // Squares follow in FEN order, from a8 to h8 and down to h1. A digit becomes that many blanks:
    // "4k3" gives four blanks, k and three blanks, eight characters for the rank.
    std::string text;
    for (char c : placement) {
        if (c == '/') continue;
        if (c >= '1' && c <= '8')
            text.append(size_t(c - '0'), ' ');
        else
            text += c;
    }
    return text;
}

class MatingMaterial : public ::testing::TestWithParam<MateCase> { };

TEST_P(MatingMaterial, SaysWhoCouldEverMate)
{
    const MateCase& c = GetParam();
    const std::string text = PositionText(c.Fen);
    // A mistyped placement stops the test at this point instead of handing CanEverMate a board of
    // the wrong size.
    ASSERT_EQ(text.size(), 64u);
    // The question is whether a mate could arise at all, not whether it can be forced. Two knights
    // therefore count, and a lone knight counts once the other side has a pawn that can block its
    // own king's escape. Bishops all on one colour of square never mate, whoever owns them.
    EXPECT_EQ(CanEverMate(text, true), c.WhiteCanMate);
    EXPECT_EQ(CanEverMate(text, false), c.BlackCanMate);
}

// clang-format off
const MateCase MateCases[] = {
    { "BareKings",                  "4k3/8/8/8/8/8/8/4K3", false, false },
    { "PawnAgainstBareKing",        "4k3/8/8/8/8/8/4P3/4K3", true, false },
    { "RookAgainstBareKing",        "4k3/8/8/8/8/8/8/R3K3", true, false },
    { "KnightAgainstBareKing",      "4k3/8/8/8/8/8/8/1N2K3", false, false },
    { "BishopAgainstBareKing",      "4k3/8/8/8/8/8/8/2B1K3", false, false },
    { "KnightAgainstAPawn",         "4k3/4p3/8/8/8/8/8/1N2K3", true, true },
    { "BishopAgainstAKnight",       "4k3/8/8/2n5/8/8/8/2B1K3", true, true },
    { "TwoKnights",                 "4k3/8/8/8/8/8/8/1N2KN2", true, false },
    // c1, e3 and f8 are dark squares, d1 and f1 light ones.
    { "BishopsOfOneColourEach",     "5b1k/8/8/8/8/8/8/2B1K3", false, false },
    { "BishopsOfBothColours",       "4kb2/8/8/8/8/8/8/3BK3", true, true },
    { "TwoBishopsOnOneColour",      "4k3/8/8/8/8/4B3/8/2B1K3", false, false },
    { "BishopPairOfBothColours",    "4k3/8/8/8/8/8/8/2B1KB2", true, false },
    { "QueenAgainstBareKing",       "4k3/8/8/8/8/8/8/3QK3", true, false },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GameClock, MatingMaterial, ::testing::ValuesIn(MateCases),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvane::test
