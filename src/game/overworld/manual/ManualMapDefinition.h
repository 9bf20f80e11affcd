#pragma once
// A map written by hand, as plain data: the rows between the start and the boss, and the edges from each to the next.

#include <string>
#include <vector>

#include "game/services/definitions/MapNodeType.h"

class JsonRecord;

namespace Game::Scene::OverWorld {

struct ManualMapNodeEntry {
    void Fields(JsonRecord& json);

    // The column.
    int nodeIndex = 0;
    // UnInit is built as Fight.
    MapNodeType nodeType = MapNodeType::Fight;
};

struct ManualMapLayerRow {
    void Fields(JsonRecord& json);

    std::vector<ManualMapNodeEntry> nodes;
};

// From a column of one row to a column of the next.
struct ManualMapEdge {
    void Fields(JsonRecord& json);
    bool operator==(const ManualMapEdge&) const = default;

    int fromLayerIndex = 0;
    int fromNodeIndex = 0;
    int toNodeIndex = 0;
};

struct ManualMapDefinition {
    // A straight line of fights; a negative column means the middle one.
    static ManualMapDefinition CreateLinearExample(int middleLayers, int width, int centerCol);

    // False, with the first fault in `error`, when no map can be built from it.
    bool Validate(std::string& error) const;
    void Fields(JsonRecord& json);

    int maxLayerCount = 3;
    int maxNodeCountPerLayer = 7;
    std::vector<ManualMapLayerRow> layers;
    std::vector<ManualMapEdge> edges;
};

} // namespace Game::Scene::OverWorld
