#pragma once
// The motions of a floating text. Each ends by giving the element back to the pool.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::UI {

class BuffUIElement;

using FloatTextAnimation = Routine (*)(Ref<BuffUIElement>);

struct FloatTextUtils {
    static Routine Anim_TextUp(Ref<BuffUIElement> element);
    static Routine Anim_TextDown(Ref<BuffUIElement> element);
    static Routine Anim_TextWaveUp(Ref<BuffUIElement> element);
};

} // namespace Game::UI

using Game::UI::FloatTextAnimation;
using Game::UI::FloatTextUtils;
