/*
 * Builds the chapter's map from a seed, a save or a hand-written definition, each time replacing
 * the one held before. StartGenerateNode passes that map to the renderer, which SetMapRenderer
 * must have supplied by then.
 */
#include "game/overworld/MapManager.h"

#include "engine/core/Log.h"

namespace Game::Scene::OverWorld {

void MapManager::InitMap(int seed, const RoomConfigs& roomConfigs) {
    map = MakeShared<Map>(mapSize.x, mapSize.y, seed, roomConfigs);
}

void MapManager::InitMap(const MapSaveData& saved, const RoomConfigs& roomConfigs) {
    map = MakeShared<Map>(saved, roomConfigs);
}

void MapManager::InitMap(const ManualMapDefinition* definition, int seed, const RoomConfigs& roomConfigs) {
    if (!definition) {
        Log::Error("[MapManager] ManualMapDefinition 为空，改用随机地图。");
        return InitMap(seed, roomConfigs);
    }
    // The room configs play no part here, since the definition names its own node types.
    map = MakeShared<Map>(*definition, seed);
}

void MapManager::StartGenerateNode() const {
    if (!map) return Log::Error("cant find map");
    _mapRenderer->GenerateNodeEntitys(map);
}

void MapManager::RemoveNodes() const {
    if (_mapRenderer) _mapRenderer->RemoveAllNodes();
}

} // namespace Game::Scene::OverWorld
