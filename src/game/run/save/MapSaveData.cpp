/*
 * Ties the members of a chapter's map record to their JSON keys, with the size and node states
 * going in as nested records; renaming a member leaves the format alone, changing a key does not.
 */
#include "game/run/save/MapSaveData.h"

#include "engine/assets/JsonRecord.h"

void NodeState::Fields(JsonRecord& json) {
    json("layerIndex", layerIndex);
    json("nodeIndex", nodeIndex);
    json("isVisited", isVisited);
    json("isSelectable", isSelectable);
    json("isPassed", isPassed);
}

void MapSaveData::Size::Fields(JsonRecord& json) {
    json("x", x);
    json("y", y);
}

void MapSaveData::Fields(JsonRecord& json) {
    json("MapIndex", MapIndex);
    json("size", size);
    json("seed", seed);
    json("currentLayerIndex", currentLayerIndex);
    json("currentNodeIndex", currentNodeIndex);
    json("nodeStates", nodeStates);
}
