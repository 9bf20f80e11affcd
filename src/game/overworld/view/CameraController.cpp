/*
 * Turns pointer drags and wheel steps into a target x, then eases the object towards it each
 * frame. Input moves only the target, which is kept within Reach.
 */
#include "game/overworld/view/CameraController.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "game/services/input/MyInput.h"

namespace Game::Scene::OverWorld {
namespace {

constexpr float kWheelStep = 0.15f;
constexpr float kGlideSeconds = 0.09f;

} // namespace

float CameraController::Reach() const {
    if (Screen::Aspect() >= wholeMapAspect) return 0;
    const float wider = std::max(0.f, Screen::Aspect() - Camera::kReferenceAspect);
    // With reach 1 and spread 0.5, an aspect of 2.0 is about 0.22 beyond 16:9 and leaves a reach
    // of about 0.89.
    return std::max(0.f, reach - spread * wider);
}

void CameraController::Update() {
    FollowPointer();
    Vec3 position = Object()->LocalPosition();
    position.x = SmoothDamp(position.x, targetX_, velocity_, kGlideSeconds, Time::RealDelta());
    Object()->SetLocalPosition(position);
}

void CameraController::FollowPointer() {
    const float pointerX = Canvas::PointerPosition().x;
    // By distance alone, so that a drag goes equally far at any frame rate and window size.
    const float dragged = isDragging ? (pointerX - lastPointerX_) * dragSpeed : 0;
    // Subtracted, so that the map follows the pointer. Running every frame also clamps the target
    // again after the window changes shape.
    SetPosX(targetX_ - dragged - MyInput::GetMouseScroll() * kWheelStep);
    lastPointerX_ = pointerX;

    if (MyInput::GetMouseButtonDown(kLeftButton) && !PointerEvents::IsPointerOverUi()) isDragging = true;
    if (!Input::GetMouseButton(kLeftButton)) isDragging = false;
}

} // namespace Game::Scene::OverWorld
