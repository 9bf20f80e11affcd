#pragma once
// One chapter of a run: its battles, which it shares with ConfigLoader, and its quotas of rooms.

#include <vector>

#include "engine/assets/Definition.h"
#include "engine/core/OrderedMap.h"
#include "game/services/definitions/BattleConfig.h"
#include "game/services/definitions/MapNodeType.h"

struct ObjectTemplate;

// How many rooms of one kind a map gets, and where.
struct RoomTypeConfig {
    void Fields(JsonRecord& json);

    int Count = 0;
    // The lowest layer it may lie on; 1 is the first after the start.
    int StartLayer = 0;
    // Keeps two of the kind from being neighbours.
    bool ShouldCheckNear = true;
};

struct MapConfigSO : Definition {
    static constexpr const char* kFolder = "MapConfig";

    // The template registered as "MapView/" and `OverWorldViewPrefab`, or null.
    const ObjectTemplate* OverWorldViewTemplate() const;
    // A number of this chapter's own, the same in every session; the event script sees it as the layer.
    int Identity() const;
    void Fields(JsonRecord& json) override;

    // The chapter's first fights come from the weak pool, later ones from the strong.
    std::vector<Shared<BattleConfig>> WeakEnemyPool;
    std::vector<Shared<BattleConfig>> StrongEnemyPool;
    std::vector<Shared<BattleConfig>> EliteEnemyPool;
    std::vector<Shared<BattleConfig>> BossEnemyPool;
    OrderedMap<MapNodeType, RoomTypeConfig> _roomConfigs;
    std::string OverWorldViewPrefab;
};
