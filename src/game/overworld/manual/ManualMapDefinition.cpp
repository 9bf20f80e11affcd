/*
 * Builds, checks and serialises hand-written maps. Validate runs the checks from the sizes to the
 * nodes, the edges and the connections, each relying on what the earlier ones established. A check
 * stops at the first fault by throwing, and Validate turns that exception into its error text.
 */
#include "game/overworld/manual/ManualMapDefinition.h"

#include <set>
#include <stdexcept>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Lists.h"

namespace Game::Scene::OverWorld {
namespace {

// Rows and columns.
using Cells = std::set<std::pair<int, int>>;

// The message is formatted only on a fault, but the arguments are evaluated every time, so they
// must be valid even when the check holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::invalid_argument(fmt::format(fault, std::forward<Args>(args)...));
}

// Has to run first: the other checks index `layers` by rows up to maxLayerCount.
void CheckSize(const ManualMapDefinition& map) {
    Require(map.maxLayerCount >= 1, "maxLayerCount 至少为 1");
    Require(map.maxNodeCountPerLayer >= 1, "maxNodeCountPerLayer 至少为 1");
    Require(Count(map.layers) == map.maxLayerCount,
            "layers 条数须等于 maxLayerCount（当前 layers={0}, maxLayerCount={1}）", Count(map.layers),
            map.maxLayerCount);
}

// Gives back the occupied cells, against which CheckEdges looks up both ends of each edge.
Cells CheckNodes(const ManualMapDefinition& map) {
    const int lastColumn = map.maxNodeCountPerLayer - 1;
    Cells cells;
    for (int row = 0; row < map.maxLayerCount; ++row) {
        for (const auto& [column, type] : map.layers[row].nodes) {
            Require(column >= 0 && column <= lastColumn, "layers[{0}] 存在非法 nodeIndex={1}（须在 0..{2}）", row,
                    column, lastColumn);
            Require(type != MapNodeType::Boss && type != MapNodeType::Start,
                    "layers[{0}] 不应使用节点类型 {1}（起点与 Boss 由系统自动生成）", row, type);
            // emplace reports false when the cell is already in the set, which is how a repeated
            // column shows.
            Require(cells.emplace(row, column).second, "layers[{0}] 列 {1} 重复", row, column);
        }
    }
    for (int row = 0; row < map.maxLayerCount; ++row) {
        Require(!map.layers[row].nodes.empty(), "layers[{0}] 至少需要一个节点", row);
    }
    return cells;
}

void CheckEdges(const ManualMapDefinition& map, const Cells& cells) {
    // The last row has no next row to lead to. With 3 rows edges may start in rows 0 and 1; with
    // one row the limit is -1, so no edge passes.
    const int lastSourceRow = map.maxLayerCount - 2;
    for (const auto& [row, from, to] : map.edges) {
        Require(row >= 0 && row <= lastSourceRow, "边 fromLayerIndex={0} 非法（须在 0..{1}）", row, lastSourceRow);
        Require(cells.contains({row, from}), "边引用不存在的源节点 layer={0} col={1}", row, from);
        Require(cells.contains({row + 1, to}), "边引用不存在目标节点 layer={0} col={1}", row + 1, to);
    }
}

// Edges only lead one row on, so when every later node has one coming in, all can be reached from the first row.
void CheckConnections(const ManualMapDefinition& map) {
    // A single row needs no edges here, because Map itself joins the first row to the start and
    // the last row to the boss.
    if (map.maxLayerCount == 1) return;
    Require(!map.edges.empty(), "多层地图至少需要一条层间边（edges）");
    Cells sources, targets;
    for (const auto& [row, from, to] : map.edges) {
        // An edge {0, 2, 3} adds source (0, 2) and target (1, 3).
        sources.emplace(row, from);
        targets.emplace(row + 1, to);
    }
    for (int row = 1; row < map.maxLayerCount; ++row) {
        for (const auto& node : map.layers[row].nodes) {
            Require(targets.contains({row, node.nodeIndex}), "节点 layer={0} col={1} 没有来自上一层的入边", row,
                    node.nodeIndex);
        }
    }
    // The first row is exempt from the incoming check above, as its edges from the start are not
    // part of the definition. It must lead on instead.
    for (const auto& node : map.layers.front().nodes) {
        Require(sources.contains({0, node.nodeIndex}), "首层节点 col={0} 没有连向下一层的出边", node.nodeIndex);
    }
}

} // namespace

ManualMapDefinition ManualMapDefinition::CreateLinearExample(int middleLayers, int width, int centerCol) {
    // A width of 7 gives column 3.
    const int column = centerCol < 0 ? width / 2 : centerCol;
    ManualMapDefinition map{.maxLayerCount = middleLayers, .maxNodeCountPerLayer = width};
    for (int row = 0; row < middleLayers; ++row) {
        map.layers.push_back({.nodes = {{.nodeIndex = column}}});
        // Each row but the first is joined to the one before: 3 rows in column 3 give the edges
        // {0, 3, 3} and {1, 3, 3}.
        if (row > 0) map.edges.push_back({row - 1, column, column});
    }
    return map;
}

bool ManualMapDefinition::Validate(std::string& error) const {
    error.clear();
    try {
        CheckSize(*this);
        // CheckNodes runs before CheckEdges, being its argument.
        CheckEdges(*this, CheckNodes(*this));
        CheckConnections(*this);
    } catch (const std::invalid_argument& fault) {
        // The faults all carry text, so an empty error means a valid map.
        error = fault.what();
    }
    return error.empty();
}

void ManualMapNodeEntry::Fields(JsonRecord& json) {
    json("nodeIndex", nodeIndex);
    json("nodeType", nodeType);
}

void ManualMapLayerRow::Fields(JsonRecord& json) { json("nodes", nodes); }

void ManualMapEdge::Fields(JsonRecord& json) {
    json("fromLayerIndex", fromLayerIndex);
    json("fromNodeIndex", fromNodeIndex);
    json("toNodeIndex", toNodeIndex);
}

void ManualMapDefinition::Fields(JsonRecord& json) {
    json("maxLayerCount", maxLayerCount);
    json("maxNodeCountPerLayer", maxNodeCountPerLayer);
    json("layers", layers);
    json("edges", edges);
}

} // namespace Game::Scene::OverWorld
