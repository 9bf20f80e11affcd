#pragma once
// The strip that lines and trails are made of: turned towards the viewer, with soft edges.

#include <span>

#include "engine/render/DrawList.h"

struct RibbonPoint {
    Vec3 position; // in the world
    float width;
    float opacity = 1;
};

void DrawRibbon(DrawList& list, std::span<const RibbonPoint> points);
