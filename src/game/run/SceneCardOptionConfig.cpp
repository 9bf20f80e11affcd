/*
 * Binds the fields to their keys in the run save, so a renamed key no longer matches older saves.
 */
#include "game/run/SceneCardOptionConfig.h"

#include "engine/assets/JsonRecord.h"

void SceneCardOptionConfig::Fields(JsonRecord& json) {
    json("rewardGroupCount", rewardGroupCount);
    json("allowRefresh", allowRefresh);
    json("forceEpicOnly", forceEpicOnly);
    json("goToChestAfterExit", goToChestAfterExit);
    json("chestItemCount", chestItemCount);
    json("chestIsBossItem", chestIsBossItem);
}
