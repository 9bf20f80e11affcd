#pragma once
// An opaque colour by hue, saturation and value, each from 0 to 1.

#include "engine/core/Color.h"

namespace SketchBoard {

struct Hsv {
    // A grey has the hue 0, and black the saturation 0 as well.
    static Hsv From(Color color);
    Color ToColor() const;

    float hue = 0, saturation = 1, value = 1;
};

} // namespace SketchBoard
