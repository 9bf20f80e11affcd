#pragma once
// Turns pointer drags on the objects of one layer into calls on their IDraggable. Its owner steps it.

#include "engine/scene/Component.h"
#include "game/services/input/RayDragDetector.h"

class IDraggable;

class CardDraggerMgr final : public Component {
public:
    explicit CardDraggerMgr(LayerMask targetLayer);

    void OnUpdate();
    bool IsDragging() const { return static_cast<bool>(capturedTarget_); }
    // Ends a drag without dropping anything.
    void Cancel();

private:
    void OnBeginDrag(const Ref<SceneObject>& object);
    void OnDrag();
    void OnEndDrag();

    RayDragDetector detector_;
    Ref<IDraggable> capturedTarget_;
};
