#pragma once
// One place on a chapter's map. Its layer owns it; the edges between nodes are weak.

#include <vector>

#include "engine/core/Signal.h"
#include "game/services/definitions/MapNodeType.h"

namespace Game::Scene::OverWorld {

class MapLayer;

class MapNode final : public Tracked {
public:
    MapNode(MapNodeType type, int layerIndex, int nodeIndex)
        : nodeType(type), LayerIndex(layerIndex), NodeIndex(nodeIndex) {}

    // An edge that exists already is not made again.
    void ConnectNextNode(const Ref<MapNode>& next);
    // Marks it visited and opens the nodes that follow it.
    void Visit();
    void SetIsSelectable(bool selectable);
    // The player may go here next. A visited node stays selectable, so that flag alone does not tell.
    bool IsOpen() const { return IsSelectable && !IsVisited; }
    // "Node_<layer>_<column>".
    std::string Name() const { return fmt::format("Node_{}_{}", LayerIndex, NodeIndex); }

    // Opens the node's room, or shows its event over the map.
    void OnClick() const;

    MapNodeType nodeType;
    // 0 is the start's layer.
    int LayerIndex;
    // The column.
    int NodeIndex;
    Ref<MapLayer> Layer;
    std::vector<Ref<MapNode>> ParentNodes;
    std::vector<Ref<MapNode>> nextNodes;

    bool IsVisited = false;
    // The player took another node of this layer.
    bool IsPassed = false;
    bool IsSelectable = false;
    Signal<> OnValueChange;
};

// A map while it is being laid out: a row for each layer between the start and the boss, with none in the empty cells.
using MapGrid = std::vector<std::vector<Shared<MapNode>>>;

} // namespace Game::Scene::OverWorld
