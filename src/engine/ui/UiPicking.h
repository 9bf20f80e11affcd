#pragma once
// Which interface elements lie at a window pixel. It keeps weak lists of the graphics and modal blockers that exist.

#include "engine/scene/SceneObject.h"

class Graphic;
class ModalBlocker;

class UiPicking {
public:
    // The topmost first, down to the first modal blocker.
    static std::vector<Ref<SceneObject>> At(Vec2 screenPoint);
    // The graphics that take pointer hits, with the part of each that masks and the window leave, in canvas space.
    static std::vector<std::pair<Ref<SceneObject>, Rect>> ReachableAreas();

    static void Add(Graphic* graphic);
    static void Add(ModalBlocker* blocker);
};

// The object's component of that class, if it is enabled.
template <class T>
T* EnabledOn(const SceneObject& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}
