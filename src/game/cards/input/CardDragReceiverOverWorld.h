#pragma once
// A card that can be picked up and carried over the desk, and that flies back when it is let go.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/cards/IDraggable.h"
#include "game/cards/input/CarriedCard.h"

class CardDragReceiverOverWorld final : public Component, public IDraggable {
public:
    Ref<SceneObject> GetObject() const override { return Object(); }
    bool IsDraggable() const override { return true; }
    void OnBeginDrag() override;
    void OnDrag() override { carried_.FollowPointer(); }
    void OnEndDrag() override { carried_.ReturnToBeginTransform(); }

private:
    CarriedCard carried_;
};
