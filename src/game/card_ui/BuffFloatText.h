#pragma once
// The floating "+2 冰冻" over a card whose buff has changed.

#include "game/cards/CardsFwd.h"
#include "game/effects/FloatTextUtils.h"

class SceneObject;

// Does nothing in a scene without the floating-text panel.
void ShowBuffDelta(const Ref<SceneObject>& target, CardBuff& buff, int delta,
                   FloatTextAnimation anim = FloatTextUtils::Anim_TextUp);
