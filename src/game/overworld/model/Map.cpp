/*
 * Builds the layered map and keeps the player's progress on it. Each constructor fills a grid of
 * rows and columns, by random walks or from a definition, and InitMapLayers wraps it between a
 * start and a boss layer. Grid row r therefore becomes layer r + 1. A save holds the size, the
 * seed and the node states, so loading generates the map again from the seed, lays the states over
 * it and then makes sure that there is a way on.
 */
#include "game/overworld/model/Map.h"

#include <stdexcept>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/overworld/manual/ManualMapDefinition.h"

namespace Game::Scene::OverWorld {
namespace {

// An empty cell has no edges.
bool HasEdgeTo(const Shared<MapNode>& cell, int column) {
    return cell && std::ranges::any_of(cell->nextNodes, [=](const auto& next) { return next->NodeIndex == column; });
}

// Straight on, or to a side where that crosses no edge.
int GetNextIndex(const MapGrid& grid, int column, int row) {
    std::vector<int> candidates{column};
    for (const int side : {column - 1, column + 1}) {
        // The outermost columns have a neighbour on one side only.
        if (side < 0 || side >= Count(grid[row])) continue;
        // Going from column 2 to 3 is ruled out when column 3 of the row before already leads to
        // column 2, as the two edges would cross. Row 0 has no row before it.
        if (row == 0 || !HasEdgeTo(grid[row - 1][side], column)) candidates.push_back(side);
    }
    return Random().Pick(candidates);
}

} // namespace

Map::Map(int layers, int columns, int mapSeed, const RoomConfigs& roomConfigs)
    : seed(mapSeed), MaxLayerCount(layers), MaxNodeCountPerLayer(columns) {
    if (layers < 1 || columns < 1) throw std::invalid_argument("A map needs a layer and a column.");
    // Must come before the walks: the same seed and size have to give the same grid again when a
    // save is loaded.
    SeedRandom(seed);
    const MapGrid grid = GetRandomWalkNodes();
    // The walks leave every node as UnInit; the types are settled here, before the start and the
    // boss exist.
    MapNodeTypeMgr::ReType(grid, roomConfigs);
    InitMapLayers(grid);
}

Map::Map(const MapSaveData& saved, const RoomConfigs& roomConfigs)
    : Map(saved.size.x, saved.size.y, saved.seed, roomConfigs) {
    // Runs on a map whose start is already visited. RepairProgress has to wait until all states
    // are in, as it compares the open nodes with the furthest visited one.
    for (const NodeState& state : saved.nodeStates) ApplyState(state);
    RepairProgress();
}

Map::Map(const ManualMapDefinition& manualDefinition, int mapSeed)
    : seed(mapSeed),
      MaxLayerCount(manualDefinition.maxLayerCount),
      MaxNodeCountPerLayer(manualDefinition.maxNodeCountPerLayer) {
    // Comes before the grid is filled, since the loops below use the definition's rows and columns
    // as indices unchecked.
    if (std::string error; !manualDefinition.Validate(error)) throw std::logic_error("手动地图配置无效: " + error);
    SeedRandom(seed);
    MapGrid grid = EmptyGrid();
    for (int row = 0; row < MaxLayerCount; ++row) {
        for (const auto& [column, type] : manualDefinition.layers[row].nodes) {
            grid[row][column] =
                MakeShared<MapNode>(type == MapNodeType::UnInit ? MapNodeType::Fight : type, row + 1, column);
        }
    }
    // Waits until all nodes exist, because an edge needs both its ends.
    for (const auto& [row, from, to] : manualDefinition.edges) grid[row][from]->ConnectNextNode(grid[row + 1][to]);
    InitMapLayers(grid);
}

MapGrid Map::EmptyGrid() const {
    return {static_cast<std::size_t>(MaxLayerCount), MapGrid::value_type(MaxNodeCountPerLayer)};
}

MapGrid Map::GetRandomWalkNodes() const {
    MapGrid grid = EmptyGrid();
    // One walk more than there are columns, each setting out from the middle: with 5 columns, 6
    // walks start at column 2 and enter row 0 at column 1, 2 or 3.
    const int randomWalkStartCount = MaxNodeCountPerLayer + 1;
    for (int walk = 0; walk < randomWalkStartCount; ++walk) {
        Shared<MapNode> previous;
        int column = MaxNodeCountPerLayer / 2;
        for (int row = 0; row < MaxLayerCount; ++row) {
            column = GetNextIndex(grid, column, row);
            // A reference, so that a new node lands in the grid. A walk that meets an earlier one
            // shares its node, which is how paths join and fork.
            Shared<MapNode>& cell = grid[row][column];
            if (!cell) cell = MakeShared<MapNode>(MapNodeType::UnInit, row + 1, column);
            if (previous) previous->ConnectNextNode(cell);
            previous = cell;
        }
    }
    return grid;
}

void Map::InitMapLayers(const MapGrid& grid) {
    const auto addSingle = [this](MapNodeType type) {
        // The node's layer is the number of layers so far, so the order of the calls below sets
        // it: 0 for the start and MaxLayerCount + 1 for the boss.
        layerList.push_back(MapLayer::Create({MakeShared<MapNode>(type, Count(layerList), MaxNodeCountPerLayer / 2)}));
    };
    addSingle(MapNodeType::Start);
    for (const auto& row : grid) layerList.push_back(MapLayer::Create(row));
    addSingle(MapNodeType::Boss);
    layerList.front()->FullConnect(*layerList[1]);
    // The start shifts the grid by one, so with 15 rows the last of them is layer 15 and the boss
    // layer 16.
    layerList[MaxLayerCount]->FullConnect(*layerList.back());
    // From here on there is a visited node, on which CurrentNode relies.
    GetStartNode()->Visit();
}

void Map::ApplyState(const NodeState& state) {
    // A state that matches no layer or node of this map is skipped.
    if (state.layerIndex < 0 || state.layerIndex >= Count(layerList)) return;
    const auto node = layerList[state.layerIndex]->GetNodeByNodeIndex(state.nodeIndex);
    if (!node) return;
    node->IsPassed = state.isPassed;
    if (state.isVisited) {
        node->Visit();
    } else {
        // The saved isSelectable counts only for a node that was not visited.
        node->SetIsSelectable(state.isSelectable);
    }
}

void Map::RepairProgress() {
    const auto current = CurrentNode();
    // A node behind the player could lead to visited ones only.
    for (const auto& node : OpenNodes()) {
        if (node->LayerIndex <= current->LayerIndex) node->SetIsSelectable(false);
    }
    // Nothing to mend when a node is still open, or when the player stands on the boss, which
    // leads nowhere.
    if (!OpenNodes().empty() || current->nextNodes.empty()) return;
    Log::Warning("The saved map had no way on; the nodes after layer {} were opened.", current->LayerIndex);
    // The passed marks are cleared before the current node is visited again: a player stuck in
    // layer 4 gets the nodes it leads to in layer 5 back.
    for (const auto& next : current->nextNodes) next->IsPassed = false;
    current->Visit();
}

void Map::ReopenBoss() {
    const auto& boss = layerList.back()->nodes.front();
    // Clears the visited mark and reads its old value in one step; a boss not yet visited is left
    // alone. CurrentNode then falls back to the last node visited before the boss.
    if (!std::exchange(boss->IsVisited, false)) return;
    boss->SetIsSelectable(true);
}

MapSaveData Map::ToSaveData() const {
    // Layers first, then columns, the order in which the loading constructor reads them.
    MapSaveData saved{.size = {MaxLayerCount, MaxNodeCountPerLayer}, .seed = seed};
    for (const auto& node : Nodes()) {
        saved.nodeStates.push_back({.layerIndex = node->LayerIndex,
                                    .nodeIndex = node->NodeIndex,
                                    .isVisited = node->IsVisited,
                                    .isSelectable = node->IsSelectable,
                                    .isPassed = node->IsPassed});
    }
    return saved;
}

std::vector<Ref<MapNode>> Map::Nodes() const {
    std::vector<Ref<MapNode>> all;
    // Goes from the start to the boss, an order that CurrentNode depends on.
    for (const auto& layer : layerList) all.insert(all.end(), layer->nodes.begin(), layer->nodes.end());
    return all;
}

std::vector<Ref<MapNode>> Map::OpenNodes() const {
    return Filtered(Nodes(), [](const auto& node) { return node->IsOpen(); });
}

Ref<MapNode> Map::CurrentNode() const {
    // The last visited node in layer order is the furthest one. back() needs a list that is not
    // empty, which the visited start ensures.
    return Filtered(Nodes(), [](const auto& node) { return node->IsVisited; }).back();
}

} // namespace Game::Scene::OverWorld
