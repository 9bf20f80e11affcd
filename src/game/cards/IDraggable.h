#pragma once
// Something that the player can drag over the board or the desk. CardDraggerMgr drives it.

#include "engine/core/Ref.h"

class SceneObject;

class IDraggable {
public:
    virtual Ref<SceneObject> GetObject() const = 0;
    virtual void OnBeginDrag() = 0;
    virtual void OnDrag() = 0;
    virtual void OnEndDrag() = 0;
    virtual bool IsDraggable() const = 0;
    // Ends a drag without dropping anything.
    virtual void CancelDrag() { OnEndDrag(); }

protected:
    ~IDraggable() = default;
};
