/*
 * Checks what lies under the pointer at intervals of at least 0.05 real seconds and reports a
 * change as an exit and then an enter.
 */
#include "game/card_ui/description/CardInfoChecker.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEvents.h"
#include "game/cards/description/IHoverable.h"

namespace {
constexpr float kCoolDownTime = 0.05f;
}

Ref<IHoverable> CardInfoChecker::ResolveHoverable(const Ref<SceneObject>& object) {
    return object ? object->GetInParent<IHoverable>() : nullptr;
}

void CardInfoChecker::Update() {
    coolDownTimer_ += Time::RealDelta();
    if (coolDownTimer_ < kCoolDownTime) return;
    coolDownTimer_ = 0;
    SetCurrent(ResolveHoverable(PointerEvents::Hovered()));
}

void CardInfoChecker::SetCurrent(const Ref<IHoverable>& hoverable) {
    if (hoverable == currentHoverable_) return;
    // The field already holds the new hoverable when the old one is told to leave.
    if (const auto left = std::exchange(currentHoverable_, hoverable)) left->OnPointerExit();
    if (hoverable) hoverable->OnPointerEnter();
}
