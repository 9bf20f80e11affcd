#pragma once
// A hand-written map as a graph of cells, which it owns. The rows follow from the connections.

#include <map>

#include "engine/core/Math.h"
#include "game/overworld/manual/ManualMapDefinition.h"

namespace Game::Scene::OverWorld {

struct ManualMapGraphCellNode {
    std::string name;
    // The column.
    int nodeIndex = 0;
    // An inactive cell and its connections are left out.
    bool active = true;
    MapNodeType nodeType = MapNodeType::Fight;
    // The cells that it leads to, by their place in the graph's list.
    std::vector<int> next;
    // Where an editor shows it.
    Vec2 position{0};
};

struct ManualMapGraph {
    // Replaces the cells with a full, unconnected grid to start from.
    void AutoCreateGridNodes();
    // Throws std::logic_error with the first fault.
    ManualMapDefinition ToManualDefinition() const;

    int maxNodeCountPerLayer = 7;
    // These three shape only the starting grid.
    int templateLayerCount = 3;
    float nodeSpacingX = 250;
    float nodeSpacingY = 120;
    std::vector<ManualMapGraphCellNode> nodes;

private:
    // Cells are named by their place in `nodes`.
    using Adjacency = std::map<int, std::vector<int>>;

    std::vector<int> GetActiveNodes() const;
    Adjacency BuildAdjacency(const std::vector<int>& active) const;
    // Each cell's row is the length of the longest path that reaches it.
    static std::map<int, int> ComputeLayerIndexByTopology(const Adjacency& adjacency);
};

} // namespace Game::Scene::OverWorld
