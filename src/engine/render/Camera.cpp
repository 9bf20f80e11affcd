/*
 * Places the camera each frame and converts between world and screen. `LateUpdate` lets the jolt
 * die away, notices a change of leading virtual camera, and applies that camera's pose or a blend
 * towards it. Picking and projection rest on the same `HalfExtent` as the picture, so they agree
 * with it, except that the jolt enters `ViewProjection` alone.
 */
#include "engine/render/Camera.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/core/FramePacing.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/EnabledList.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kImpulseReach = 0.022f;
constexpr float kImpulseDecay = 11;
constexpr float kMaxImpulse = 2;
constexpr Vec2 kImpulseRates{47, 62};
// Below it the shake moves the view by less than a pixel.
constexpr float kStillImpulse = 0.001f;

EnabledList<Camera> cameras;

} // namespace

Ref<Camera> Camera::Main() { return cameras.Last(); }

Vec2 Camera::HalfExtent(float fieldOfView, float aspect) {
    // The answer for the last pair asked, bit for bit, which is nearly always the pair asked again: a tangent is dear.
    thread_local std::optional<std::uint64_t> lastQuestion;
    thread_local Vec2 lastExtent{0};
    const std::uint64_t question =
        std::uint64_t(std::bit_cast<std::uint32_t>(fieldOfView)) << 32 | std::bit_cast<std::uint32_t>(aspect);
    if (question == lastQuestion) return lastExtent;
    // On a screen narrower than the reference the view grows taller, so that its width is kept: at
    // 4:3 the factor is 1.33, and 1.33 times 4/3 gives the reference's 16/9 again. On a wider one
    // the factor is 1.
    const float vertical = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.f, kReferenceAspect / aspect);
    lastQuestion = question;
    return lastExtent = {vertical * aspect, vertical};
}

ScreenProjection::ScreenProjection(const CameraPose& pose)
    : eye_(pose.position),
      toView_(glm::inverse(pose.rotation)),
      halfExtent_(Camera::HalfExtent(pose.fieldOfView, Screen::Aspect())),
      screenSize_(Screen::Size()) {}

Vec3 ScreenProjection::operator()(Vec3 worldPoint) const {
    const Vec3 seen = toView_ * (worldPoint - eye_);
    // A point level with the eye has no slope; zero puts it in the middle of the screen instead of
    // dividing by zero.
    const Vec2 slope = seen.z == 0 ? Vec2(0) : Vec2(seen) / seen.z;
    return {(slope / halfExtent_ + 1.f) / 2.f * screenSize_, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float distanceInFront) const {
    const Vec2 slope = (screenPoint / Vec2(Screen::Size()) * 2.f - 1.f) * HalfExtent(Screen::Aspect());
    return Object()->Position() + Object()->Rotation() * (Vec3(slope, 1) * distanceInFront);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 origin = Object()->Position();
    return {origin, Normalized(ScreenToWorld(screenPoint, 1) - origin)};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const { return Projection()(worldPoint); }

ScreenProjection Camera::Projection() const {
    return ScreenProjection({Object()->Position(), Object()->Rotation(), fieldOfView});
}

Vec3 Camera::WorldToScreenAtRest(Vec3 worldPoint) const {
    const Ref<VirtualCamera> leading = VirtualCamera::Leading();
    return leading ? ScreenProjection(leading->Pose())(worldPoint) : WorldToScreen(worldPoint);
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Vec2 near = HalfExtent(aspect) * nearPlane;
    // `AddImpulse` sets the age to 0, where both sines are 0, so a shake starts from the unshaken
    // view.
    const Vec2 jolt = glm::sin(kImpulseRates * impulseAge_) * Vec2(0.6f, -1) * (impulse_ * kImpulseReach);
    const Vec3 eye = Object()->Position() + Object()->Rotation() * Vec3(jolt, 0);
    return glm::frustumLH_NO(-near.x, near.x, -near.y, near.y, nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(glm::inverse(Object()->Rotation())), -eye);
}

void Camera::AddImpulse(float strength) {
    impulse_ = std::min(impulse_ + std::abs(strength), kMaxImpulse);
    impulseAge_ = 0;
}

void Camera::OnEnable() { cameras.MoveToBack(this); }

void Camera::LateUpdate() {
    impulseAge_ += Time::RealDelta();
    // An exponential of the elapsed time decays alike at any frame rate: a tenth of a second
    // leaves about a third.
    impulse_ *= std::exp(-kImpulseDecay * Time::RealDelta());
    if (impulse_ > kStillImpulse) FramePacing::Changed();

    const Ref<VirtualCamera> leading = VirtualCamera::Leading();
    // A blend starts from where the camera is now, even halfway through another blend, so the view
    // does not jump. The very first virtual camera is taken without one.
    if (leading && leading != live_ && hasFollowed_) {
        blendFrom_ = {Object()->Position(), Object()->Rotation(), fieldOfView};
        blendLeft_ = blendLength_ = leading->blendSeconds.value_or(blendSeconds);
    }
    live_ = leading;
    // A blend length of 0 leaves nothing here, so the division by `blendLength_` below is not
    // reached.
    blendLeft_ = live_ ? std::max(blendLeft_ - Time::Delta(), 0.f) : 0;
    if (!live_) return;

    // Read afresh each frame, so a blend ends on its target even if that moves meanwhile.
    CameraPose pose = live_->Pose();
    if (IsBlending()) {
        const float t = Evaluate(blendEase, 1 - blendLeft_ / blendLength_);
        pose = {LerpUnclamped(blendFrom_.position, pose.position, t),
                LerpUnclamped(blendFrom_.rotation, pose.rotation, t),
                LerpUnclamped(blendFrom_.fieldOfView, pose.fieldOfView, t)};
    }
    Apply(pose);
}

void Camera::Apply(const CameraPose& pose) {
    hasFollowed_ = true;
    fieldOfView = pose.fieldOfView;
    Object()->SetPosition(pose.position);
    Object()->SetRotation(pose.rotation);
}
