/*
 * Scrambles a seed into a 32-bit state and draws numbers by stepping it. Value and a non-empty
 * Range take one step apiece, so the number of earlier draws decides every later result.
 */
#include "game/services/seeds/SeededGameRandom.h"

namespace Game {

namespace {

// Xorshift never leaves the state 0.
constexpr std::uint32_t kStateForSeedZero = 0x6D2B79F5;
// As many values as a float holds exactly.
constexpr std::uint32_t kValueSteps = 1U << 24;

} // namespace

SeededGameRandom::SeededGameRandom(int seed) : state(Mix(static_cast<std::uint32_t>(seed))) {
    if (state == 0) state = kStateForSeedZero;
}

// Each step can be undone, as both multipliers are odd, so different inputs give different outputs
// and only 0 gives 0.
std::uint32_t SeededGameRandom::Mix(std::uint32_t value) {
    value = (value ^ value >> 16) * 0x7FEB352D;
    value = (value ^ value >> 15) * 0x846CA68B;
    return value ^ value >> 16;
}

std::uint32_t SeededGameRandom::NextUInt() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

int SeededGameRandom::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    const auto first = static_cast<std::uint32_t>(minInclusive);
    // Unsigned, because the width may not fit an int: from -2000000000 to 2000000000 it is
    // 4000000000. The sum below wraps back into the range.
    const std::uint32_t span = static_cast<std::uint32_t>(maxExclusive) - first;
    return static_cast<int>(first + NextUInt() % span);
}

// The remainder is at most 16777215, which a float holds exactly, so the quotient never rounds up
// to 1.
float SeededGameRandom::Value() { return static_cast<float>(NextUInt() % kValueSteps) / kValueSteps; }

} // namespace Game
