#pragma once
// What the canvas needs to know of the brush that touches it. Points are UV, from the bottom left.

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace SketchBoard {

enum class DrawToolMode { Brush, Eraser, Bucket, Eyedropper };

struct BrushTip {
    // Begins a stroke that is not joined to the one before.
    void PutDown(Vec2 uv) { lastuv = lastDab = uv; }

    // Where the pointer was.
    Vec2 lastuv{0};
    // Where the paint has got to: up to one step behind the pointer.
    Vec2 lastDab{0};
    // A radius, as a share of the canvas's height.
    float BrushSize = 0.02f;
    Color brushCol = Colors::kClear;
    DrawToolMode ToolMode = DrawToolMode::Brush;
};

} // namespace SketchBoard
