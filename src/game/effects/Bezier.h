#pragma once
// A cubic Bézier curve in the plane: the path of whatever flies across the interface.

#include "engine/core/Math.h"

struct Bezier {
    Vec2 start, control1, control2, end;

    Vec2 At(float t) const {
        const float s = 1 - t;
        return s * s * s * start + 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t * end;
    }
};
