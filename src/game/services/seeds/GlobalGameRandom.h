#pragma once
// Draws from the engine's process-wide generator, for choices that a continued run need not repeat. It owns nothing.

#include "engine/core/Random.h"
#include "game/services/seeds/IGameRandom.h"

namespace Game {

class GlobalGameRandom final : public IGameRandom {
public:
    int Range(int minInclusive, int maxExclusive) override { return Random().Range(minInclusive, maxExclusive); }
    float Value() override { return Random().Value(); }
};

} // namespace Game

using Game::GlobalGameRandom;
