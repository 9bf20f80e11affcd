/*
 * Plays the hover look of a key. Entering and leaving both go through Show, which differs only in
 * the scales and colour it is given.
 */
#include "game/effects/widgets/VirtualKey.h"

#include "engine/tween/TransformTweens.h"

namespace {
constexpr float kHoveredFaceScale = 1.1f;
constexpr float kHoveredLetterScale = 1.4f;
constexpr float kSeconds = 0.2f;
} // namespace

void VirtualKey::OnPointerEnter(const PointerEvent&) { Show(kHoveredFaceScale, kHoveredLetterScale, HighLightColor); }

void VirtualKey::OnPointerExit(const PointerEvent&) { Show(1, 1, originColor); }

void VirtualKey::Show(float faceScale, float letterScale, Color faceColor) {
    // Ends a tween still running from the last hover, so that two do not pull one scale different
    // ways.
    Tween::KillAll(image->Object());
    Tween::KillAll(tmpText->Object());
    TweenScale(image->Object(), faceScale, kSeconds);
    TweenScale(tmpText->Object(), letterScale, kSeconds);
    image->color = faceColor;
}
