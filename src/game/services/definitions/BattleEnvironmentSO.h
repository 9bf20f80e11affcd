#pragma once
// The field of a battle: its scenery, music and cells. Battles share it.

#include <vector>

#include "engine/assets/Definition.h"
#include "game/services/definitions/GameEnums.h"

struct ObjectTemplate;

// A single cell with a type of its own.
struct GridSet {
    void Fields(JsonRecord& json);

    int row = 0;
    int col = 0;
    GridType type = GridType::lawn;
};

struct BattleEnvironmentSO : Definition {
    static constexpr const char* kFolder = "BattleEnvironment";

    // The template registered as "Ground/" and `groundPrefab`, or null.
    const ObjectTemplate* GroundTemplate() const;
    void Fields(JsonRecord& json) override;

    std::string groundPrefab;
    // A clip's name; empty for none.
    std::string Music;
    int RowCount = 5;
    int ColCount = 5;
    std::vector<int> PlantableRowList;
    std::vector<int> WaterRowList;
    std::vector<GridSet> specialGridList;
};
