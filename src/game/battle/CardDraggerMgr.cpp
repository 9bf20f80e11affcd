/*
 * Passes a pointer drag on to the IDraggable it began on. The target is remembered only if it
 * agrees to be dragged, and it is forgotten before its ending is reported, so it hears of one
 * ending per drag.
 */
#include "game/battle/CardDraggerMgr.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/IDraggable.h"

CardDraggerMgr::CardDraggerMgr(LayerMask targetLayer)
    : detector_(targetLayer, {this, &CardDraggerMgr::OnBeginDrag}, {this, &CardDraggerMgr::OnDrag},
                {this, &CardDraggerMgr::OnEndDrag}) {}

void CardDraggerMgr::OnUpdate() {
    detector_.OnUpdate();
    // The button came up while something else held the input.
    if (detector_.IsDragging() && !Input::GetMouseButton(kLeftButton)) Cancel();
}

void CardDraggerMgr::Cancel() {
    // With the target already taken out, an OnEndDrag call caused by ending the detector finds
    // nothing to drop.
    if (const auto dragged = std::exchange(capturedTarget_, nullptr)) dragged->CancelDrag();
    if (detector_.IsDragging()) detector_.EndDrag();
}

void CardDraggerMgr::OnBeginDrag(const Ref<SceneObject>& object) {
    const auto draggable = object->Get<IDraggable>();
    if (!draggable || !draggable->IsDraggable()) return;
    capturedTarget_ = draggable;
    draggable->OnBeginDrag();
}

void CardDraggerMgr::OnDrag() {
    if (capturedTarget_) capturedTarget_->OnDrag();
}

void CardDraggerMgr::OnEndDrag() {
    if (const auto dragged = std::exchange(capturedTarget_, nullptr)) dragged->OnEndDrag();
}
