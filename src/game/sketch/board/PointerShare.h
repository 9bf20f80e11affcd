#pragma once
// Where the pointer is within a rectangle.

#include "engine/ui/RectTransform.h"

namespace SketchBoard {

// From (0, 0) at the bottom left to (1, 1). A point outside is moved onto the edge.
inline Vec2 PointerShare(const RectTransform& rect, Vec2 screenPoint) {
    const Rect area = rect.LocalRect();
    const Vec2 point = rect.ScreenToLocal(screenPoint);
    return {InverseLerp(area.x, area.Max().x, point.x), InverseLerp(area.y, area.Max().y, point.y)};
}

} // namespace SketchBoard
