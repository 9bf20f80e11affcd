#pragma once
// The computer on the desk. A click on its collider moves the view up to its screen, which then takes the pointer
// until Escape or the right button is pressed.

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class UIClickForwarder;
class VirtualCamera;

class Computer final : public Component, public IClickHandler {
public:
    Computer(const Ref<VirtualCamera>& closeUp, const Ref<UIClickForwarder>& forwarder)
        : virtualCamera(closeUp), uiClickForwarder(forwarder) {}

    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsClicks() const override { return !IsEnter; }
    void Update() override;

    bool IsEnter = false;

private:
    Ref<VirtualCamera> virtualCamera;
    Ref<UIClickForwarder> uiClickForwarder;
};
