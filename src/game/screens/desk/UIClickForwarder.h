#pragma once
// Passes the pointer from a screen in the world to the interface that is drawn on it. It acts only when it is run.

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class CanvasTexture;
class Collider;

class UIClickForwarder final : public Component {
public:
    // `screen` is a plate in its object's XY plane that the interface's texture covers.
    UIClickForwarder(const Ref<Collider>& screen, const Ref<CanvasTexture>& interface)
        : screen_(screen), uiRoot(interface) {}

    // One frame's hovering and clicking.
    void Forward();
    // As if the pointer had left the screen.
    void Release() { Hover(nullptr); }

private:
    std::vector<Ref<SceneObject>> ElementsUnderPointer() const;
    void Hover(const Ref<SceneObject>& element);

    Ref<Collider> screen_;
    Ref<CanvasTexture> uiRoot;
    Ref<SceneObject> lastHoveredObject;
};
