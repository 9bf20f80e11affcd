#pragma once
// What the player has when a run starts. Card families share it.

#include <vector>

#include "engine/assets/Definition.h"
#include "game/services/definitions/CardType.h"
#include "game/services/definitions/ItemSO.h"

struct PlayerInitialDataSO : Definition {
    static constexpr const char* kFolder = "Player/InitialData";

    void Fields(JsonRecord& json) override;

    int health = 5;
    int maxHealth = 10;
    int money = 100;
    std::vector<CardType> initialCardGroups;
    std::vector<Shared<ItemSO>> initialItemGroups;
};
