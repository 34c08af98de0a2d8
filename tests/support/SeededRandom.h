// The tests' random numbers: a 64-bit linear congruential generator, so that a seed gives the
// same sequence on every machine and a failing seed can be played again.
#pragma once

#include <cstdint>

namespace quorvane::test {

struct SeededRandom {
    std::uint64_t State;

    // Advances the state and returns it.
    std::uint64_t Step()
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return State;
    }

    // A number from 0 to n - 1, taken from the high bits of the next state.
    std::uint64_t Next(std::uint64_t n) { return (Step() >> 33) % n; }
};

} // namespace quorvane::test
