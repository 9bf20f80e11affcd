#pragma once
// A starting set with its own card pools, kept by the run. Look a saved name up with Definitions::Find.

#include "engine/assets/Definition.h"
#include "game/services/definitions/CardPoolSO.h"
#include "game/services/definitions/PlayerInitialDataSO.h"

struct CardFamilySO : Definition {
    static constexpr const char* kFolder = "Player/CardFamily";

    void Fields(JsonRecord& json) override;

    FamilyType familyType = FamilyType::Classic;
    Shared<PlayerInitialDataSO> initialData;
    OrderedMap<CardAccess, Shared<CardPoolSO>> cardPoolConfig;
};
