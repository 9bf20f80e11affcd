#pragma once
// Owns the map of the current chapter for as long as the game scene lasts. The overworld room lends it a view.

#include "game/overworld/IMapRenderer.h"
#include "game/overworld/model/Map.h"
#include "game/services/BaseMonoManager.h"

namespace Game::Scene::OverWorld {

class MapManager final : public BaseMonoManager<MapManager>, public IRunMap {
public:
    void InitMap(int seed, const RoomConfigs& roomConfigs) override;
    void InitMap(const MapSaveData& saved, const RoomConfigs& roomConfigs) override;
    // Without a definition the map is generated.
    void InitMap(const ManualMapDefinition* definition, int seed, const RoomConfigs& roomConfigs);
    MapSaveData ToSaveData() const override { return map ? map->ToSaveData() : MapSaveData{}; }
    // None before the first chapter.
    const Shared<Map>& GetMap() const { return map; }

    void SetMapRenderer(const Ref<IMapRenderer>& renderer) { _mapRenderer = renderer; }
    void StartGenerateNode() const;
    void RemoveNodes() const;

    // The layers between the start and the boss, and the columns.
    MapSaveData::Size mapSize{15, 5};

private:
    Ref<IMapRenderer> _mapRenderer;
    Shared<Map> map;
};

} // namespace Game::Scene::OverWorld

using Game::Scene::OverWorld::MapManager;
