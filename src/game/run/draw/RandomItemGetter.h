#pragma once
// Draws relics from the relic pool. It owns nothing.

#include "game/services/definitions/ItemPoolSO.h"
#include "game/services/seeds/IGameRandom.h"

class Player;

class RandomItemGetter {
public:
    static Shared<ItemPoolSO> GetItemPool();
    // A relic that the player lacks, or none. Without a generator the draw uses the run's relic stream.
    static Shared<ItemSO> GetRandomItem(const Player& player, bool isBossItem, Shared<IGameRandom> random = nullptr);
};
