#pragma once
// The motions of a floating text. Each ends by giving the element back to the pool.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SceneObject;

namespace Game::UI {

class BuffUIElement;

using FloatTextAnimation = Routine (*)(Ref<BuffUIElement>);

struct FloatTextUtils {
    static Routine Anim_TextUp(Ref<BuffUIElement> element);
    static Routine Anim_TextDown(Ref<BuffUIElement> element);
    static Routine Anim_TextWaveUp(Ref<BuffUIElement> element);

    // Whole numbers from -range up to but not including range.
    static Vec2 RandomAddtionPos(int rangeX, int rangeY);
    // Where a point of the world appears, in the space of the element's parent.
    static Vec2 GetTargetAnchoredPos(const Ref<SceneObject>& element, Vec3 worldPos);
};

} // namespace Game::UI

using Game::UI::FloatTextAnimation;
using Game::UI::FloatTextUtils;
