/*
 * Turns a pointer raycast into exit and enter callbacks by comparing its hit with the collider
 * remembered from the previous call. Clicks cast no ray of their own but go to that remembered
 * collider, so hover detection must run before them to match the pointer's present position.
 */
#include "game/services/input/RayDetector.h"

#include "engine/physics/Physics.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr float kReach = 100;

} // namespace

void RayDetector::RaycastHoverDetect(const HoverEvent& OnEnter, const HoverEvent& OnExit) {
    if (!layerMask.IsEmpty()) RaycastHoverDetect(layerMask, OnEnter, OnExit);
}

void RayDetector::RaycastHoverDetect(LayerMask layers, const HoverEvent& OnEnter, const HoverEvent& OnExit) {
    const RaycastHit hit = Physics::RaycastPointer(layers, kReach);
    if (hit.collider == currentHitCollider) return;
    if (currentHitCollider) OnExit(currentHitCollider->Object());
    // Set between the two callbacks: GetCurrentHit still gives the old collider inside OnExit and
    // the new one inside OnEnter.
    currentHitCollider = hit.collider;
    if (hit) OnEnter(hit.object);
}

void RayDetector::OnMouseClick(const HoverEvent& clickEvent, int mouseButtonID, ClickType type) const {
    const bool clicked = type == ClickType::ButtonDown ? MyInput::GetMouseButtonDown(mouseButtonID)
                                                       : MyInput::GetMouseButtonUp(mouseButtonID);
    if (clicked && currentHitCollider) clickEvent(currentHitCollider->Object());
}
