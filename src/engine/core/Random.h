#pragma once
// Random numbers that are the same on every platform, because saved maps are rebuilt from their seed.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

// The shuffle of every generator of the game. `random` needs Range(min, max) over ints, up to but not including max.
template <class T, class Generator>
void ShuffleWith(Generator& random, std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[random.Range(0, i + 1)]);
}

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    // In [0, 1).
    float Value();
    Vec3 InsideUnitSphere();

    // Throws for an empty list.
    template <class T>
    T Pick(const std::vector<T>& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }
    template <class T>
    void Shuffle(std::vector<T>& list) {
        ShuffleWith(*this, list);
    }

private:
    std::uint64_t state_;
};

// The process-wide generator of the rules: `Random().Range(0, 5)`. Each map seeds it anew.
RandomGenerator& Random();
void SeedRandom(int seed);

// The generator of what only shapes the look and the sound: the length of a flight, a wobble, a jitter, which of a set
// of sounds plays. No rule draws from it, so that polishing an animation changes no game that a seed repeats. Nothing
// may wait for what it decides: a speech holds up the routines that await it, and so draws from `Random()`.
RandomGenerator& LookRandom();

// The one source of everything unpredictable. It starts from the operating system's entropy.
RandomGenerator& Entropy();
// Makes all that follows repeatable, the process-wide generator and the look's included.
void SeedEntropy(std::uint64_t seed);
