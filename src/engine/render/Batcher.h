#pragma once
// Merges a draw list's commands into few draw calls. A command joins an earlier batch of its kind when nothing painted
// in between touches it on the screen, so the picture is the same as painting in order.

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class Material;

// All that must be equal for triangles to share a draw call.
struct BatchKey {
    unsigned texture = 0;
    Vec2Int textureSize{1};
    const Material* custom = nullptr;
    std::optional<Rect> clip;
    bool glyphs = false;
    bool tiled = false;

    bool operator==(const BatchKey&) const = default;
};

class Batcher {
public:
    struct Batch {
        BatchKey key;
        std::vector<int> commands;
        // Where each command lies on the screen, in clip space.
        std::vector<Rect> bounds;
        // What later commands must not touch to join the batch: the bounds, or nothing for those `inAnyOrder`.
        std::vector<Rect> areas;
    };

    // A command `inAnyOrder` joins the last batch of its kind whatever lies between, as solids under a depth test may.
    void Add(int command, const BatchKey& key, Rect screenArea, bool inAnyOrder = false);
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    std::vector<Batch> batches_;
};
