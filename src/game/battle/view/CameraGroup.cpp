/*
 * Keeps one of two cameras as the one in use and sends every priority to it, so a state can raise
 * the view without knowing the player's setting. Awake applies the setting once and then listens
 * for changes. Update moves the group itself, which carries both cameras along.
 */
#include "game/battle/view/CameraGroup.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/scenery/CameraMouseFollow.h"
#include "game/services/settings/UserSetting.h"

namespace {

// With the pointer at the screen's edge.
constexpr Vec2 kLeanDegrees{1.2f, 0.5f};
constexpr float kLeanLag = 0.25f;

} // namespace

CameraGroup::CameraGroup(Ref<VirtualCamera> fixed, Ref<VirtualCamera> unFixed)
    : cameraFixed_(fixed), cameraUnFixed_(std::move(unFixed)), mainCamera_(std::move(fixed)) {}

void CameraGroup::Awake() {
    const auto lean = cameraUnFixed_->Object()->Add<CameraMouseFollow>();
    lean->followStrength = kLeanDegrees.x;
    lean->YScale = kLeanDegrees.y / kLeanDegrees.x;
    lean->lag = kLeanLag;

    SwitchCamera(UserSetting::IsCameraFixed());
    UserSetting::OnCameraFixedChange.Add({this, &CameraGroup::SwitchCamera});
}

void CameraGroup::Update() {
    if (tallWindowShift == Vec3(0)) return;
    // A 4:3 window gives 1.78 / 1.33 - 1, about 0.33, and so a third of the shift. Windows of 16:9
    // or wider are held at zero.
    const float taller = std::max(0.f, Camera::kReferenceAspect / Screen::Aspect() - 1);
    // Only when the window changes shape: a move marks every camera and card below the group as moved.
    if (const Vec3 shift = tallWindowShift * taller; shift != Object()->LocalPosition())
        Object()->SetLocalPosition(shift);
}

void CameraGroup::SetPriority(int priority) { mainCamera_->SetPriority(priority); }

void CameraGroup::SwitchCamera(bool isFixed) {
    const auto wanted = isFixed ? cameraFixed_ : cameraUnFixed_;
    if (wanted == mainCamera_) return;
    // The two priorities are swapped, so a switch in the middle of a raised view keeps that view
    // raised through the other camera.
    const int priority = mainCamera_->Priority();
    mainCamera_->SetPriority(wanted->Priority());
    wanted->SetPriority(priority);
    mainCamera_ = wanted;
}
