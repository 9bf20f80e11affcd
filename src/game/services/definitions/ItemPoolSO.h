#pragma once
// The relics that a run may draw, which it shares with ConfigLoader.

#include <vector>

#include "engine/assets/Definition.h"
#include "game/services/definitions/ItemSO.h"

struct ItemPoolSO : Definition {
    static constexpr const char* kAssetName = "ItemPool/ItemPoolSO";

    void Fields(JsonRecord& json) override;

    std::vector<Shared<ItemSO>> itemPool;
};
