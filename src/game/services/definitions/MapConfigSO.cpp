#include "game/services/definitions/MapConfigSO.h"

#include "engine/assets/JsonRecord.h"
#include "framework/registry/ObjectTemplate.h"

void RoomTypeConfig::Fields(JsonRecord& json) {
    json("Count", Count);
    json("StartLayer", StartLayer);
    json("ShouldCheckNear", ShouldCheckNear);
}

const ObjectTemplate* MapConfigSO::OverWorldViewTemplate() const {
    return ObjectTemplate::Find("MapView/" + OverWorldViewPrefab);
}

void MapConfigSO::Fields(JsonRecord& json) {
    json("WeakEnemyPool", WeakEnemyPool);
    json("StrongEnemyPool", StrongEnemyPool);
    json("EliteEnemyPool", EliteEnemyPool);
    json("BossEnemyPool", BossEnemyPool);
    json("_roomConfigs", _roomConfigs);
    json("OverWorldViewPrefab", OverWorldViewPrefab);
}
