#pragma once
// The table of what can be laid on a cell to make it plantable. It owns its entries.

#include "engine/assets/Definition.h"
#include "engine/core/OrderedMap.h"
#include "game/services/definitions/GameEnums.h"

struct GridCover {
    void Fields(JsonRecord& json);

    GridCoverType Type = GridCoverType::Lawn;
    std::string Name;
    std::string Description;
    // A picture's name.
    std::string sprite;
};

struct GridCoverSO : Definition {
    static constexpr const char* kAssetName = "GridCover";

    void Fields(JsonRecord& json) override;

    OrderedMap<GridCoverType, GridCover> gridCovers;
};
