#include "game/effects/scenery/CameraController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float kAxisPerPixel = 0.1f;
}

void CameraController::Start() {
    // Signed, or a slight tilt upwards would count as nearly a full turn and jump to the opposite limit.
    const Vec3 angles = ToEuler(Object()->LocalRotation());
    xRotation = SignedAngle(angles.x);
    yRotation = SignedAngle(angles.y);
}

void CameraController::Update() {
    const Vec2 turn = Input::MouseDelta() * kAxisPerPixel * mouseSensitivity * Time::Delta();
    yRotation = std::clamp(yRotation + turn.x, minHorizontalAngle, maxHorizontalAngle);
    xRotation = std::clamp(xRotation - turn.y, minVerticalAngle, maxVerticalAngle);
    Object()->SetLocalRotation(Euler(xRotation, yRotation, 0));
}
