#pragma once
// Follows which interface element is under the pointer. Its owner calls it once a frame; it holds the element weakly.

#include "game/services/input/HoverEvent.h"

class UIRayDetector {
public:
    using ClickType = PointerClickType;
    using UIHoverEvent = HoverEvent;

    explicit UIRayDetector(LayerMask layerMask) : layerMask(layerMask) {}

    void RaycastHoverDetect(const UIHoverEvent& OnEnter, const UIHoverEvent& OnExit);
    // Input handles do not gate this.
    void OnUIClick(const UIHoverEvent& clickEvent, int mouseButtonID = 0, ClickType type = ClickType::ButtonDown) const;

    Ref<SceneObject> GetCurrentHit() const { return currentHoveredObject; }
    bool IsChecked() const { return static_cast<bool>(currentHoveredObject); }

private:
    Ref<SceneObject> currentHoveredObject;
    LayerMask layerMask;
};
