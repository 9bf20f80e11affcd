#pragma once
// A chapter's map: the start, the layers of rooms and the boss. It owns the layers. A save keeps only the nodes'
// states, so the same size, seed and quotas must always give the same map.

#include "game/overworld/model/MapLayer.h"
#include "game/overworld/model/MapNodeTypeMgr.h"

namespace Game::Scene::OverWorld {

struct ManualMapDefinition;

class Map {
public:
    // Each seeds the process-wide generator with the map's seed, and leaves the start visited.
    Map(int layers, int columns, int mapSeed, const RoomConfigs& roomConfigs);
    // States that would leave the player without a way on are put right.
    Map(const MapSaveData& saved, const RoomConfigs& roomConfigs);
    // Throws std::logic_error when the definition is not valid.
    Map(const ManualMapDefinition& manualDefinition, int mapSeed);

    // Without the chapter's index, which the run fills in.
    MapSaveData ToSaveData() const;

    const std::vector<Shared<MapLayer>>& GetLayerList() const { return layerList; }
    Ref<MapNode> GetStartNode() const { return layerList.front()->nodes.front(); }
    // Layer by layer.
    std::vector<Ref<MapNode>> Nodes() const;
    std::vector<Ref<MapNode>> OpenNodes() const;
    // Where the player stands: the furthest visited node.
    Ref<MapNode> CurrentNode() const;

    // Beating the boss replaces the map, so a player who is back on this one has that battle still to fight.
    void ReopenBoss();

    int seed;
    // Without the start's and the boss's.
    int MaxLayerCount;
    int MaxNodeCountPerLayer;

private:
    MapGrid EmptyGrid() const;
    MapGrid GetRandomWalkNodes() const;
    void InitMapLayers(const MapGrid& grid);
    void ApplyState(const NodeState& state);
    void RepairProgress();

    std::vector<Shared<MapLayer>> layerList;
};

} // namespace Game::Scene::OverWorld
