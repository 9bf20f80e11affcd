/*
 * Reads a chapter's enemy pools and room quotas from JSON, and derives its map template and its
 * number from names.
 */
#include "game/services/definitions/MapConfigSO.h"

#include "engine/assets/JsonRecord.h"
#include "framework/registry/ObjectTemplate.h"
#include "game/services/seeds/RunSeedManager.h"

void RoomTypeConfig::Fields(JsonRecord& json) {
    json("Count", Count);
    json("StartLayer", StartLayer);
    json("ShouldCheckNear", ShouldCheckNear);
}

const ObjectTemplate* MapConfigSO::OverWorldViewTemplate() const {
    return ObjectTemplate::Find("MapView/" + OverWorldViewPrefab);
}

// Hashes the asset's name rather than storing a number, so renaming the asset changes the
// chapter's identity.
int MapConfigSO::Identity() const { return RunSeedManager::GetStableHash(assetName); }

void MapConfigSO::Fields(JsonRecord& json) {
    json("WeakEnemyPool", WeakEnemyPool);
    json("StrongEnemyPool", StrongEnemyPool);
    json("EliteEnemyPool", EliteEnemyPool);
    json("BossEnemyPool", BossEnemyPool);
    json("_roomConfigs", _roomConfigs);
    json("OverWorldViewPrefab", OverWorldViewPrefab);
}
