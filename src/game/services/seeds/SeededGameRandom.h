#pragma once
// A xorshift generator that owns its state. Saved runs depend on its exact sequence, so the arithmetic never changes.

#include <cstdint>

#include "game/services/seeds/IGameRandom.h"

namespace Game {

class SeededGameRandom final : public IGameRandom {
public:
    explicit SeededGameRandom(int seed);

    static std::uint32_t Mix(std::uint32_t value);
    std::uint32_t NextUInt();
    // An empty range takes no step.
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;

private:
    std::uint32_t state;
};

} // namespace Game

using Game::SeededGameRandom;
