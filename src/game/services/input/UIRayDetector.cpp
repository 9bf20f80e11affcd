/*
 * Takes the first element under the mouse whose layer is in the mask, and reports a change of that
 * element as an exit followed by an enter. Clicks go to the element kept by the last detection.
 */
#include "game/services/input/UIRayDetector.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

void UIRayDetector::RaycastHoverDetect(const UIHoverEvent& OnEnter, const UIHoverEvent& OnExit) {
    const auto elements = PointerEvents::RaycastUi(Input::MousePosition());
    // Elements on other layers are passed over and do not block: if the hits lie on layers 3, 5
    // and 5 and the mask holds only 5, the second is taken.
    const auto first =
        std::ranges::find_if(elements, [&](const auto& element) { return layerMask.Has(element->layer); });
    const Ref<SceneObject> hit = first == elements.end() ? nullptr : *first;
    if (hit == currentHoveredObject) return;
    if (currentHoveredObject) OnExit(currentHoveredObject);
    currentHoveredObject = hit;
    if (hit) OnEnter(hit);
}

void UIRayDetector::OnUIClick(const UIHoverEvent& clickEvent, int mouseButtonID, ClickType type) const {
    const bool clicked = type == ClickType::ButtonDown ? Input::GetMouseButtonDown(mouseButtonID)
                                                       : Input::GetMouseButtonUp(mouseButtonID);
    if (clicked && currentHoveredObject) clickEvent(currentHoveredObject);
}
