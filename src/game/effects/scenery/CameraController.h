#pragma once
// Mouse look: turns its object with the mouse's movement, within limits. Angles are in degrees, and a positive pitch
// looks down.

#include "engine/scene/Component.h"

class CameraController final : public Component {
public:
    void Start() override;
    void Update() override;

    float mouseSensitivity = 100;
    float minVerticalAngle = -30;
    float maxVerticalAngle = 30;
    float minHorizontalAngle = -45;
    float maxHorizontalAngle = 45;

private:
    float xRotation = 0;
    float yRotation = 0;
};
