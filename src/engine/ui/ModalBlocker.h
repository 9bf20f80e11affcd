#pragma once
// While enabled, keeps the pointer from everything drawn before its object: earlier elements, lower canvases, and the
// world with all its ray casts. Put it on the root of a modal window; whatever its size, it catches the pointer
// everywhere that the window's own elements do not.

#include "engine/physics/Physics.h"
#include "engine/ui/UiPicking.h"

class ModalBlocker final : public Component {
public:
    void OnAttached() override { UiPicking::Add(this); }
    void OnEnable() override { ++Physics::blockers_; }
    void OnDisable() override { --Physics::blockers_; }
};
