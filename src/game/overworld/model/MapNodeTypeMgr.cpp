/*
 * Assigns a type to each node in three passes, with UnInit marking a cell that is still unclaimed.
 * Each pass writes to unclaimed cells only, so the order of the passes is their priority. The
 * edges must already be connected, because the quota pass looks at neighbours.
 */
#include "game/overworld/model/MapNodeTypeMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Game::Scene::OverWorld {
namespace {

using Nodes = std::vector<Shared<MapNode>>;

bool IsUntyped(const Shared<MapNode>& cell) { return cell && cell->nodeType == MapNodeType::UnInit; }

void FillRow(const Nodes& row, MapNodeType type) {
    for (const auto& cell : row) {
        if (IsUntyped(cell)) cell->nodeType = type;
    }
}

// On a short map the rows coincide, and the earlier claim holds.
void SetFixedRooms(const MapGrid& grid) {
    // The grid needs at least one row. With two rows, 2 / 2 = 1 makes the last row chests, and no
    // lake is placed.
    FillRow(grid.front(), MapNodeType::Fight);
    FillRow(grid[grid.size() / 2], MapNodeType::Chest);
    FillRow(grid.back(), MapNodeType::Lake);
}

// Among its parents, children and siblings.
bool IsNear(const MapNode& node, MapNodeType type) {
    const auto hasType = [type](const Ref<MapNode>& other) { return other->nodeType == type; };
    // Siblings are nodes that share a parent, not the whole layer. The parent's list includes this
    // node too, but it is still untyped and cannot match.
    return std::ranges::any_of(node.nextNodes, hasType) ||
           std::ranges::any_of(node.ParentNodes, [&](const Ref<MapNode>& parent) {
               return hasType(parent) || std::ranges::any_of(parent->nextNodes, hasType);
           });
}

void PlaceQuota(const Nodes& candidates, MapNodeType type, const RoomTypeConfig& config) {
    int placed = 0;
    for (const auto& node : candidates) {
        if (placed >= config.Count) break;
        if (!IsUntyped(node) || node->LayerIndex < config.StartLayer) continue;
        if (config.ShouldCheckNear && IsNear(*node, type)) continue;
        node->nodeType = type;
        ++placed;
    }
    // A shortfall is only logged; the cells left over become fights.
    if (placed < config.Count)
        Log::Warning("无法放置足够的 {0} 房间，需要 {1} 个，只放置了 {2} 个", type, config.Count, placed);
}

void DistributeSpecialRooms(const MapGrid& grid, const RoomConfigs& roomConfigs) {
    Nodes candidates;
    for (const Nodes& row : grid) std::ranges::copy_if(row, std::back_inserter(candidates), IsUntyped);
    Random().Shuffle(candidates);
    // All quotas draw on the same shuffled list, so a type that comes earlier in roomConfigs gets
    // the first pick.
    for (const auto& [type, config] : roomConfigs) PlaceQuota(candidates, type, config);
}

void FillRemainingWithFights(const MapGrid& grid) {
    for (const Nodes& row : grid) FillRow(row, MapNodeType::Fight);
}

} // namespace

void MapNodeTypeMgr::ReType(const MapGrid& grid, const RoomConfigs& roomConfigs) {
    SetFixedRooms(grid);
    DistributeSpecialRooms(grid, roomConfigs);
    FillRemainingWithFights(grid);
}

} // namespace Game::Scene::OverWorld
