#pragma once
// Follows the pressing, dragging and releasing of a scene object. Its owner calls OnUpdate once a frame; it holds the
// object weakly.

#include "game/services/input/HoverEvent.h"

class RayDragDetector {
public:
    RayDragDetector() = default;
    RayDragDetector(LayerMask layerMask, HoverEvent OnBeginDrag, HoverEvent OnDrag, HoverEvent OnEndDrag);

    void OnUpdate();
    void BeginDrag();
    // The object that OnEndDrag receives is none if it was destroyed during the drag.
    void EndDrag();
    bool IsDragging() const { return isDragging; }

private:
    void DetectPotentialDrag();
    void HandleDrag();

    LayerMask layerMask;
    HoverEvent OnBeginDrag;
    HoverEvent OnDrag;
    HoverEvent OnEndDrag;
    Ref<SceneObject> currentDraggedObject;
    bool isDragging = false;
};
