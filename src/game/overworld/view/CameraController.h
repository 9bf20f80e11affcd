#pragma once
// Slides its object, which carries the overworld's camera, along the map as the player drags or turns the wheel.

#include "engine/scene/SceneObject.h"

namespace Game::Scene::OverWorld {

class CameraController final : public Component {
public:
    // The view glides there, as far as it may go.
    void SetPosX(float x) { targetX_ = std::clamp(x, -reach, reach); }

    void Update() override;

    // World units to a canvas unit of the pointer's travel.
    float dragSpeed = 0.003f;
    // How far from x = 0 it may go, each way.
    float reach = 1;

private:
    void FollowPointer();

    float targetX_ = 0;
    float velocity_ = 0;
    float lastPointerX_ = 0;
    bool isDragging = false;
};

} // namespace Game::Scene::OverWorld
