#pragma once
// An unlit ribbon through points, turned towards the camera: solid or dashed, and the dashes may travel.

#include <vector>

#include "engine/render/Renderer.h"

class LineRenderer final : public Renderer {
public:
    LineRenderer() { material.lighting = 0; }

    void Draw(DrawList& list) override;

    std::vector<Vec3> points;
    bool worldSpace = true;
    bool loop = false;
    // Lengths are in world units.
    float width = 0.005f;
    float dashLength = 0; // 0 is solid
    float gapLength = 0;
    float scrollSpeed = 0; // towards the last point, a real second
    float arrowSize = 0;   // of a head on the last point
};
