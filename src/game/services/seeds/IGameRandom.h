#pragma once
// A source of random choices, seeded or not. Whoever draws from one holds it.

#include <vector>

#include "engine/core/Random.h"

namespace Game {

class IGameRandom {
public:
    virtual ~IGameRandom() = default;

    // The minimum when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // In [0, 1).
    virtual float Value() = 0;

    template <class T>
    void Shuffle(std::vector<T>& list) {
        ShuffleWith(*this, list);
    }
};

} // namespace Game

using Game::IGameRandom;
