/*
 * Casts a ray from the main camera through the mouse to the plate, turns the hit into a position
 * on the interface, and calls the pointer handlers of the elements found there. Forward does this
 * for one frame, and the element last hovered is remembered between frames so that entering and
 * leaving are each sent once.
 */
#include "game/screens/desk/UIClickForwarder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasTexture.h"

namespace {

constexpr float kReach = 100;

// Picks out the components that implement the handler's interface and are active. A null element
// is ignored, which lets Hover pass one for nothing under the pointer.
template <class Handler>
void Send(const Ref<SceneObject>& element, void (Handler::*method)(const PointerEvent&)) {
    if (!element) return;
    // A copy, since a handler may add components.
    for (const auto& component : std::vector(element->ComponentList())) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled())
            (handler->*method)({.position = Input::MousePosition(), .hit = element});
    }
}

} // namespace

void UIClickForwarder::Forward() {
    const auto elements = ElementsUnderPointer();
    // Only the first element is hovered, while a click goes to all of them. Hovering comes first,
    // so an element hears of the pointer before its click.
    Hover(elements.empty() ? nullptr : elements.front());
    if (!Input::GetMouseButtonDown(kLeftButton)) return;
    for (const auto& element : elements) Send(element, &IClickHandler::OnPointerClick);
}

std::vector<Ref<SceneObject>> UIClickForwarder::ElementsUnderPointer() const {
    const auto camera = Camera::Main();
    if (!camera || Physics::IsBlocked()) return {};
    const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    const auto distance = screen_->Intersect(ray);
    if (!distance || *distance > kReach) return {};
    // Measured from the plate's centre and divided by its size, the hit runs from -0.5 to 0.5, and
    // adding 0.5 makes that 0 to 1. On a plate 2 wide, a hit 0.5 right of centre gives 0.75.
    const Vec3 local = screen_->Object()->InverseTransformPoint(ray.At(*distance)) - screen_->center;
    return uiRoot->ElementsAt(Vec2(local) / Vec2(screen_->size) + 0.5f);
}

void UIClickForwarder::Hover(const Ref<SceneObject>& element) {
    if (element == lastHoveredObject) return;
    // The new element is stored before the old one is told, so a handler that leads back here
    // already finds the change made.
    Send(std::exchange(lastHoveredObject, element), &IHoverHandler::OnPointerExit);
    Send(element, &IHoverHandler::OnPointerEnter);
}
