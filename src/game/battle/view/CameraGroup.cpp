#include "game/battle/view/CameraGroup.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "game/services/settings/UserSetting.h"

namespace {

// From one edge of the screen to the other.
constexpr Vec2 kLeanDegrees{2.4f, 1};
constexpr float kLeanRate = 4;

} // namespace

CameraGroup::CameraGroup(Ref<VirtualCamera> fixed, Ref<VirtualCamera> unFixed)
    : cameraFixed_(fixed), cameraUnFixed_(std::move(unFixed)), mainCamera_(std::move(fixed)) {}

void CameraGroup::Awake() {
    SwitchCamera(UserSetting::IsCameraFixed());
    UserSetting::OnCameraFixedChange.Add({this, &CameraGroup::SwitchCamera});
}

void CameraGroup::Update() {
    if (mainCamera_ != cameraUnFixed_) return;
    const Vec2 lean = (glm::clamp(Input::MousePosition() / Vec2(Screen::Size()), 0.f, 1.f) - 0.5f) * kLeanDegrees;
    mainCamera_->pan = Lerp(mainCamera_->pan, lean.x, kLeanRate * Time::RealDelta());
    mainCamera_->tilt = Lerp(mainCamera_->tilt, -lean.y, kLeanRate * Time::RealDelta());
}

void CameraGroup::SetPriority(int priority) { mainCamera_->SetPriority(priority); }

void CameraGroup::SwitchCamera(bool isFixed) {
    const auto wanted = isFixed ? cameraFixed_ : cameraUnFixed_;
    if (wanted == mainCamera_) return;
    const int priority = mainCamera_->Priority();
    mainCamera_->SetPriority(wanted->Priority());
    wanted->SetPriority(priority);
    mainCamera_ = wanted;
}
