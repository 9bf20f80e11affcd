#pragma once
// Follows which collider is under the pointer. Its owner calls it once a frame; it holds the collider weakly.

#include "engine/physics/Collider.h"
#include "game/services/input/HoverEvent.h"

class RayDetector {
public:
    using ClickType = PointerClickType;

    RayDetector() = default;
    explicit RayDetector(LayerMask layerMask) : layerMask(layerMask) {}

    // Does nothing when the detector's own mask is empty.
    void RaycastHoverDetect(const HoverEvent& OnEnter, const HoverEvent& OnExit);
    void RaycastHoverDetect(LayerMask layers, const HoverEvent& OnEnter, const HoverEvent& OnExit);
    // Reports a press or release over the current collider, unless an input handle is taken.
    void OnMouseClick(const HoverEvent& clickEvent, int mouseButtonID = 0,
                      ClickType type = ClickType::ButtonDown) const;

    Ref<Collider> GetCurrentHit() const { return currentHitCollider; }
    bool IsChecked() const { return static_cast<bool>(currentHitCollider); }

private:
    LayerMask layerMask;
    Ref<Collider> currentHitCollider;
};
