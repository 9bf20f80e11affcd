#pragma once
// A chapter's map in the run save. The map itself is generated again from the size and seed; only the nodes' states
// are kept.

#include <vector>

class JsonRecord;

struct NodeState {
    void Fields(JsonRecord& json);

    int layerIndex = 0;
    int nodeIndex = 0;
    bool isVisited = false;
    bool isSelectable = false;
    bool isPassed = false;
};

struct MapSaveData {
    struct Size {
        void Fields(JsonRecord& json);

        int x = 0; // generated layers
        int y = 0; // columns
    };

    void Fields(JsonRecord& json);

    int MapIndex = 0;
    Size size;
    int seed = 0;
    // Always 0; part of the file's format.
    int currentLayerIndex = 0;
    int currentNodeIndex = 0;
    std::vector<NodeState> nodeStates;
};
