#pragma once
// A source of random choices, seeded or not. Whoever draws from one holds it.

#include <utility>
#include <vector>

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
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }
};

} // namespace Game

using Game::IGameRandom;
