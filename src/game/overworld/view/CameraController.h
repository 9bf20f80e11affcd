#pragma once
// Slides its object, which carries the overworld's camera, along the map as the player drags or turns the wheel.

#include <limits>

#include "engine/scene/SceneObject.h"

namespace Game::Scene::OverWorld {

class CameraController final : public Component {
public:
    // The view glides there, as far as it may go.
    void SetPosX(float x) { targetX_ = std::clamp(x, -Reach(), Reach()); }
    // How far it may go in this window: a wider one sees further to each side, so it goes less far, and one that sees
    // the whole map from the middle stays there.
    float Reach() const;

    void Update() override;

    // World units to a canvas unit of the pointer's travel.
    float dragSpeed = 0.003f;
    // How far from x = 0 it may go, each way, in a 16:9 window.
    float reach = 1;
    // How much further the view sees to each side for each unit of aspect ratio beyond 16:9.
    float spread = 0;
    // From this aspect ratio on, the whole map is in view from x = 0.
    float wholeMapAspect = std::numeric_limits<float>::infinity();

private:
    void FollowPointer();

    float targetX_ = 0;
    float velocity_ = 0;
    float lastPointerX_ = 0;
    bool isDragging = false;
};

} // namespace Game::Scene::OverWorld
