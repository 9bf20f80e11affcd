/*
 * Builds a layer from one grid row and carries a choice through it: the chosen node opens its
 * successors while its siblings are shut.
 */
#include "game/overworld/model/MapLayer.h"

#include "engine/core/Lists.h"

namespace Game::Scene::OverWorld {

Shared<MapLayer> MapLayer::Create(const std::vector<Shared<MapNode>>& row) {
    auto layer = MakeShared<MapLayer>();
    layer->nodes = Filtered(row, [](const auto& cell) { return cell != nullptr; });
    for (const auto& node : layer->nodes) node->Layer = layer;
    return layer;
}

Ref<MapNode> MapLayer::GetNodeByNodeIndex(int column) const {
    // Searches by NodeIndex because gaps are dropped: with columns 0, 2 and 5 filled, column 5
    // sits at position 2.
    for (const auto& node : nodes) {
        if (node->NodeIndex == column) return node;
    }
    return nullptr;
}

void MapLayer::Visit(const Ref<MapNode>& chosen) {
    for (const auto& node : nodes) {
        if (node.get() == chosen.Get()) {
            node->Visit();
        } else {
            // Set first, because SetIsSelectable signals listeners that read IsPassed.
            node->IsPassed = true;
            node->SetIsSelectable(false);
        }
    }
}

void MapLayer::FullConnect(const MapLayer& next) {
    for (const auto& from : nodes) {
        for (const auto& to : next.nodes) from->ConnectNextNode(to);
    }
}

} // namespace Game::Scene::OverWorld
