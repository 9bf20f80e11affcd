#include "game/services/input/RayDragDetector.h"

#include "engine/physics/Physics.h"
#include "game/services/input/MyInput.h"

RayDragDetector::RayDragDetector(LayerMask layerMask, HoverEvent OnBeginDrag, HoverEvent OnDrag, HoverEvent OnEndDrag)
    : layerMask(layerMask),
      OnBeginDrag(std::move(OnBeginDrag)),
      OnDrag(std::move(OnDrag)),
      OnEndDrag(std::move(OnEndDrag)) {}

void RayDragDetector::OnUpdate() {
    if (isDragging) {
        HandleDrag();
    } else {
        DetectPotentialDrag();
    }
}

void RayDragDetector::BeginDrag() {
    OnBeginDrag(currentDraggedObject);
    isDragging = true;
}

void RayDragDetector::EndDrag() {
    isDragging = false;
    OnEndDrag(std::exchange(currentDraggedObject, nullptr));
}

void RayDragDetector::DetectPotentialDrag() {
    if (!MyInput::GetMouseButtonDown(kLeftButton)) return;
    currentDraggedObject = Physics::RaycastPointer(layerMask).object;
    if (currentDraggedObject) BeginDrag();
}

// While a handle is taken the drag waits. A release that it missed meanwhile ends it as soon as input is back, or the
// object would hang in the air until the next click.
void RayDragDetector::HandleDrag() {
    if (!MyInput::IsMatched("")) return;
    if (!MyInput::GetMouseButton(kLeftButton)) {
        EndDrag();
    } else if (currentDraggedObject) {
        OnDrag(currentDraggedObject);
    }
}
