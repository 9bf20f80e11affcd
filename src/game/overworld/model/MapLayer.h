#pragma once
// The nodes that lie one step of the journey from the start, in column order. It owns them; the player enters one.

#include "game/overworld/model/MapNode.h"

namespace Game::Scene::OverWorld {

class MapLayer final : public Tracked {
public:
    // From a row of cells, of which the empty ones are left out.
    static Shared<MapLayer> Create(const std::vector<Shared<MapNode>>& row);

    // None when the column is empty.
    Ref<MapNode> GetNodeByNodeIndex(int column) const;
    // Visits that node and closes the others for good.
    void Visit(const Ref<MapNode>& chosen);
    void FullConnect(const MapLayer& next);

    std::vector<Shared<MapNode>> nodes;
};

} // namespace Game::Scene::OverWorld
