/*
 * Lists the run record's JSON keys in one place and passes the player, map, reward and pity state
 * on as values of their own. The keys are spelled apart from the members, so a member can be
 * renamed without touching the file's format.
 */
#include "game/run/save/SaveData.h"

#include "engine/assets/JsonRecord.h"

void SaveData::Fields(JsonRecord& json) {
    json("seed", seed);
    json("cardFamilyName", cardFamilyName);
    json("fightCount", fightCount);
    json("eventStoreChance", eventStoreChance);
    json("playerData", playerData);
    json("mapSaveData", mapSaveData);
    json("currentSceneType", currentSceneType);
    json("battleConfigName", battleConfigName);
    json("chestItemCount", chestItemCount);
    json("chestIsBossItem", chestIsBossItem);
    json("cardOptionConfig", cardOptionConfig);
    json("runRandomData", runRandomData);
    json("cardPityState", cardPityState);
    json("shownLuaEventIds", shownLuaEventIds);
    json("pendingSceneChain", pendingSceneChain);
    json("npcDialogTriggerCounts", npcDialogTriggerCounts);
}
