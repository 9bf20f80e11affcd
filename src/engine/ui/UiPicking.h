#pragma once
// Which interface elements lie at a window pixel. It keeps weak lists of the graphics that are enabled and of the modal
// blockers that exist.

#include "engine/scene/SceneObject.h"

class Graphic;
class ModalBlocker;
class RectTransform;

class UiPicking {
public:
    // The topmost first, down to the first modal blocker.
    static std::vector<Ref<SceneObject>> At(Vec2 screenPoint);
    // The first of those, or none.
    static Ref<SceneObject> TopAt(Vec2 screenPoint);

    // A graphic is added while it is enabled on an active object.
    static void Add(Graphic* graphic);
    static void Remove(Graphic* graphic);
    static void Add(ModalBlocker* blocker);
};

// The elements that take pointer hits as they stand now, sorted from the top once, for asking about many points while
// nothing changes in between: it answers as UiPicking does. It holds the elements weakly and lives for one question.
class UiStack {
public:
    UiStack();

    // As UiPicking::TopAt.
    Ref<SceneObject> TopAt(Vec2 screenPoint) const;
    // The graphics that take pointer hits, with the part of each that masks and the window leave, in canvas space.
    const std::vector<std::pair<Ref<SceneObject>, Rect>>& ReachableAreas() const { return areas_; }

private:
    struct Layer {
        Ref<SceneObject> object;
        // None for a modal blocker, which catches every point.
        const RectTransform* rect = nullptr;
        Rect canvasRect;
        Rect reachable;
    };
    std::vector<Layer> fromTheTop_;
    std::vector<std::pair<Ref<SceneObject>, Rect>> areas_;
};

// The object's component of that class, if it is enabled.
template <class T>
T* EnabledOn(const SceneObject& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}
