#pragma once
// Pans and tilts the virtual camera on its object a little towards the pointer. It holds still while input is taken.

#include "engine/scene/Component.h"

class VirtualCamera;

class CameraMouseFollow final : public Component {
public:
    void Start() override;
    void Update() override;

    // Degrees, with the pointer at the window's edge.
    float followStrength = 2;
    float Xscale = -1;
    float YScale = 1;
    // Real seconds by which the view trails the pointer; 0 follows at once.
    float lag = 0;

private:
    Ref<VirtualCamera> composer;
};
