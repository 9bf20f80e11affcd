#pragma once
// The run save: everything from which a run is continued. It shares the player's data and owns the rest.

#include <optional>
#include <string>

#include "game/run/PlayerData.h"
#include "game/run/SceneCardOptionConfig.h"
#include "game/run/draw/SharedPityState.h"
#include "game/run/save/MapSaveData.h"
#include "game/services/saves/UserSaveData.h"
#include "game/services/seeds/RunRandomSaveData.h"

struct SaveData {
    void Fields(JsonRecord& json);

    int seed = 0;
    std::optional<std::string> cardFamilyName;
    int fightCount = 0;
    float eventStoreChance = 0;
    Shared<PlayerData> playerData;
    std::optional<MapSaveData> mapSaveData;
    SceneType currentSceneType{};
    std::optional<std::string> battleConfigName;
    int chestItemCount = 0;
    bool chestIsBossItem = false;
    std::optional<SceneCardOptionConfig> cardOptionConfig;
    RunRandomSaveData runRandomData;
    SharedPityStateSaveData cardPityState;
    std::vector<std::string> shownLuaEventIds;
    std::vector<SceneType> pendingSceneChain;
    // The dialog counts of the user save as this save leaves them, so that a kill between the writes of the two files
    // loses none of them.
    NPCDialogTriggerCountSaveData npcDialogTriggerCounts;
};
