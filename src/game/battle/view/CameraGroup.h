#pragma once
// One view of the table through two cameras, a fixed one and one that leans after the pointer. The player's setting
// decides which is in use.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class VirtualCamera;

class CameraGroup final : public Component {
public:
    // What a state raises its camera to.
    static constexpr int kViewPriority = 100;

    CameraGroup(Ref<VirtualCamera> fixed, Ref<VirtualCamera> unFixed);

    void Awake() override;
    void Update() override;

    void SetPriority(int priority);
    void SwitchCamera(bool isFixed);

    // How far both cameras move for a window that shows one 16:9 screen's height more than a 16:9 one does. A window
    // taller than 16:9 sees more above and below; this spends it where the view wants it.
    Vec3 tallWindowShift{0};

private:
    Ref<VirtualCamera> cameraFixed_;
    Ref<VirtualCamera> cameraUnFixed_;
    Ref<VirtualCamera> mainCamera_;
};
