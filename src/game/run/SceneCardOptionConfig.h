#pragma once
// What a card reward offers and where it leads. A plain value, kept in the run save.

class JsonRecord;

namespace Game::Scene::CardOption {

struct SceneCardOptionConfig {
    void Fields(JsonRecord& json);

    int rewardGroupCount = 2;
    bool allowRefresh = true;
    bool forceEpicOnly = false;
    bool goToChestAfterExit = false;
    int chestItemCount = 0;
    bool chestIsBossItem = false;
};

} // namespace Game::Scene::CardOption

using Game::Scene::CardOption::SceneCardOptionConfig;
