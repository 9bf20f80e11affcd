/*
 * Ties a battlefield's JSON record to its members and finds its ground template by name.
 */
#include "game/services/definitions/BattleEnvironmentSO.h"

#include "engine/assets/JsonRecord.h"
#include "framework/registry/ObjectTemplate.h"

void GridSet::Fields(JsonRecord& json) {
    json("row", row);
    json("col", col);
    json("type", type);
}

const ObjectTemplate* BattleEnvironmentSO::GroundTemplate() const {
    // The record holds only the last part of the name: a groundPrefab of `Lawn` looks up
    // `Ground/Lawn`. The lookup is repeated on every call.
    return ObjectTemplate::Find("Ground/" + groundPrefab);
}

void BattleEnvironmentSO::Fields(JsonRecord& json) {
    json("groundPrefab", groundPrefab);
    json.Asset("Music", Music, AssetKind::Sound);
    json("RowCount", RowCount);
    json("ColCount", ColCount);
    json("PlantableRowList", PlantableRowList);
    json("WaterRowList", WaterRowList);
    json("specialGridList", specialGridList);
}
