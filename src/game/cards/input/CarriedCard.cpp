/*
 * Moves a held object with the pointer and brings it back. PickUp has to come first, as it stores
 * the object and the transform to which ReturnToBeginTransform goes back.
 */
#include "game/cards/input/CarriedCard.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr Vec3 kDragOffset{0, 0.05f, 0};
constexpr float kReach = 100;
// Degrees for each unit moved in one frame.
constexpr float kTiltPerSpeed = 1000;
constexpr float kMaxTilt = 30;
constexpr float kTiltRate = 8;
constexpr float kReturnTime = 0.4f;

// A move of 0.01 units in a frame gives 10 degrees; from 0.03 on it stays at 30.
float Tilt(float speed) { return std::clamp(kTiltPerSpeed * speed, -kMaxTilt, kMaxTilt); }

} // namespace

void CarriedCard::PickUp(const Ref<SceneObject>& object) {
    // A card caught on its way back still belongs where it was going.
    returning_.Complete();
    object_ = object;
    beginPos_ = object->Position();
    beginRot_ = object->Rotation();
}

void CarriedCard::FollowPointer() const {
    const RaycastHit hit = Physics::RaycastPointer(Layer::Desktop, kReach);
    // A time scale of 0 would make the division below meaningless.
    if (!hit || Time::Scale() == 0) return;
    const Vec3 position = hit.point + kDragOffset;
    // Must be worked out before SetPosition, which overwrites the old position.
    const Vec3 velocity = (position - object_->Position()) / Time::Scale();
    object_->SetPosition(position);
    const Quat leaning = Euler(Tilt(-velocity.z), 0, Tilt(velocity.x));
    object_->SetRotation(Lerp(object_->Rotation(), leaning, Time::Delta() * kTiltRate));
}

void CarriedCard::ReturnToBeginTransform() {
    if (!object_) return;
    // The rotation snaps back at once; only the position glides.
    object_->SetRotation(beginRot_);
    returning_ = TweenMove(object_, beginPos_, kReturnTime);
}
