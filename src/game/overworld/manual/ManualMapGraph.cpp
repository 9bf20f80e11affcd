/*
 * Turns a graph of freely linked cells into a ManualMapDefinition. The active cells and the links
 * among them become an adjacency list, a topological sort gives each cell its row, and the links
 * are rewritten as edges between columns of neighbouring rows. Throughout, a cell is known by its
 * index in `nodes`, so reordering that list breaks the links in `next`.
 */
#include "game/overworld/manual/ManualMapGraph.h"

#include <stdexcept>

#include "engine/core/Lists.h"

namespace Game::Scene::OverWorld {

void ManualMapGraph::AutoCreateGridNodes() {
    nodes.clear();
    // A count of zero or less still gives one row and one column.
    for (int row = 0; row < std::max(1, templateLayerCount); ++row) {
        for (int column = 0; column < std::max(1, maxNodeCountPerLayer); ++column) {
            // Rows run along x and columns along y: with spacings of 250 and 120, row 2, column 3
            // lies at (500, 360).
            nodes.push_back({.name = fmt::format("Cell_{}_{}", row, column),
                             .nodeIndex = column,
                             .position = Vec2(nodeSpacingX, nodeSpacingY) * Vec2(row, column)});
        }
    }
}

std::vector<int> ManualMapGraph::GetActiveNodes() const {
    std::vector<int> active;
    for (int cell = 0; cell < Count(nodes); ++cell) {
        if (nodes[cell].active) active.push_back(cell);
    }
    return active;
}

ManualMapGraph::Adjacency ManualMapGraph::BuildAdjacency(const std::vector<int>& active) const {
    Adjacency adjacency;
    for (const int cell : active) {
        // Drops links to the cell itself, to inactive cells and to places outside the list. A cell
        // left without links keeps an empty entry, as the sort looks up and counts every active
        // cell.
        adjacency[cell] = Filtered(nodes[cell].next, [&](int next) { return next != cell && Contains(active, next); });
    }
    return adjacency;
}

std::map<int, int> ManualMapGraph::ComputeLayerIndexByTopology(const Adjacency& adjacency) {
    std::map<int, int> edgesIn;
    for (const auto& [cell, targets] : adjacency) {
        for (const int target : targets) ++edgesIn[target];
    }
    std::vector<int> queue;
    for (const auto& [cell, targets] : adjacency) {
        if (edgesIn[cell] == 0) queue.push_back(cell);
    }
    if (queue.empty()) throw std::logic_error("图中没有起点（所有节点都有入边），可能存在环。");

    std::map<int, int> rows;
    // The queue grows while it is read, so it is walked by index.
    for (int taken = 0; taken < Count(queue); ++taken) {
        const int cell = queue[taken];
        const int row = rows[cell];
        for (const int target : adjacency.at(cell)) {
            // With A to B, B to C and A to C, cell C is first given row 1 and then row 2.
            rows[target] = std::max(rows[target], row + 1);
            // A cell is queued only when its last incoming link has been counted, so its row is
            // final by the time it is taken. A link listed twice is counted up and down twice.
            if (--edgesIn[target] == 0) queue.push_back(target);
        }
    }
    // Cells on a cycle, and those behind it, never run out of incoming links and so never enter
    // the queue.
    if (queue.size() < adjacency.size()) throw std::logic_error("图中存在环，无法自动计算层级。");
    return rows;
}

ManualMapDefinition ManualMapGraph::ToManualDefinition() const {
    if (maxNodeCountPerLayer < 1) throw std::logic_error("maxNodeCountPerLayer 非法");
    const std::vector<int> active = GetActiveNodes();
    if (active.empty()) throw std::logic_error("没有启用的节点（active=true）。");
    for (const int cell : active) {
        const int column = nodes[cell].nodeIndex;
        if (column >= 0 && column < maxNodeCountPerLayer) continue;
        throw std::logic_error(fmt::format("节点 nodeIndex={0} 越界（0..{1}）。", column, maxNodeCountPerLayer - 1));
    }

    const Adjacency adjacency = BuildAdjacency(active);
    const auto rows = ComputeLayerIndexByTopology(adjacency);
    ManualMapDefinition map{.maxNodeCountPerLayer = maxNodeCountPerLayer};
    for (const auto& [cell, row] : rows) {
        const ManualMapGraphCellNode& node = nodes[cell];
        // Cells come in index order, not row order, so a later row may have to be made before an
        // earlier one is filled.
        if (row >= Count(map.layers)) map.layers.resize(row + 1);
        map.layers[row].nodes.push_back({node.nodeIndex, node.nodeType});
        for (const int target : adjacency.at(cell)) {
            // In the A, B, C case the link from A to C runs from row 0 to row 2 and is refused,
            // since an edge can only lead one row on.
            if (rows.at(target) != row + 1) {
                throw std::logic_error(fmt::format("检测到跨层连接：{0}(L{1}) -> {2}(L{3})。请确保图是按层前进的 DAG。",
                                                   node.name, row, nodes[target].name, rows.at(target)));
            }
            const ManualMapEdge edge{row, node.nodeIndex, nodes[target].nodeIndex};
            if (!Contains(map.edges, edge)) map.edges.push_back(edge);
        }
    }
    map.maxLayerCount = Count(map.layers);
    // Catches what the sort lets through, such as two cells in the same row and column, or an
    // unlinked cell, which lands in row 0 with no way on.
    if (std::string error; !map.Validate(error)) throw std::logic_error("手动地图配置无效：" + error);
    return map;
}

} // namespace Game::Scene::OverWorld
