/*
 * Keeps the enabled cameras in one list, picks the leading one by priority, and works out its pose
 * from its object, its aim and its sway.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Time.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/SceneObject.h"

namespace {

EnabledList<VirtualCamera> virtualCameras;

} // namespace

Ref<VirtualCamera> VirtualCamera::Leading() {
    return virtualCameras.Best([](const VirtualCamera& camera) { return camera.priority_; });
}

void VirtualCamera::SetPriority(int priority) {
    priority_ = priority;
    // The latest among equals wins, so a new priority also renews the place.
    virtualCameras.MoveToBack(this);
}

CameraPose VirtualCamera::Pose() const {
    const Vec3 position = Object()->Position();
    const Quat aim = lookAt ? LookRotation(lookAt->Position() - position) : Object()->Rotation();
    Vec3 turn(tilt, pan, 0);
    if (noiseAmplitude != 0) {
        const auto sway = [this](float lane) { return Noise(noiseTime_, lane) - 0.5f; };
        // The third axis, roll, gets half the sway.
        turn += Vec3(sway(0.37f), sway(7.61f), sway(13.43f) / 2) * (noiseProfile.degrees * noiseAmplitude);
    }
    return {position, aim * Euler(turn), fieldOfView};
}

void VirtualCamera::OnEnable() { virtualCameras.MoveToBack(this); }

// Summing scaled steps keeps the sway from jumping when the frequency changes.
void VirtualCamera::Update() { noiseTime_ += Time::Delta() * noiseFrequency * noiseProfile.pace; }
