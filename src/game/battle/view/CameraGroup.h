#pragma once
// One view of the table through two cameras, a fixed one and one that leans after the pointer. The player's setting
// decides which is in use.

#include "engine/scene/Component.h"

class VirtualCamera;

class CameraGroup final : public Component {
public:
    // What a state raises its camera to.
    static constexpr int kViewPriority = 100;

    CameraGroup(Ref<VirtualCamera> fixed, Ref<VirtualCamera> unFixed);

    void Awake() override;

    void SetPriority(int priority);
    void SwitchCamera(bool isFixed);

private:
    Ref<VirtualCamera> cameraFixed_;
    Ref<VirtualCamera> cameraUnFixed_;
    Ref<VirtualCamera> mainCamera_;
};
