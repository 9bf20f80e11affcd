#pragma once
// Where a tooltip window stands for its target and offset, in canvas units. The offset of an interface element is in
// fractions of the screen; that of anything else in world units.

#include "engine/ui/Canvas.h"

inline Vec2 TooltipAnchor(const Ref<SceneObject>& target, Vec3 offset) {
    if (target->Get<RectTransform>()) return Vec2(target->Position()) + Vec2(offset) * Canvas::Size();
    return Canvas::WorldToCanvas(target->Position() + offset);
}
