#pragma once
// Finds what the pointer is over (an interface element, else the nearest collider) and tells the components of
// engine/input/PointerHandlers.h, at the start of each frame.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

// Something that the pointer can reach right now.
struct PointerTarget {
    Ref<SceneObject> object;
    // A window pixel at which it really is hit.
    Vec2 point{0};
    // False for what only answers a hover, for a disabled control, and for one that has just come under the pointer
    // at rest from another window than the one last clicked, which takes no press for its first moment. A collider with
    // no handlers counts as clickable, because the game finds those by its own ray casts.
    bool clickable = false;
};

class PointerEvents {
public:
    static Ref<SceneObject> Hovered();
    static bool IsPointerOverUi();
    static bool IsOverUi(Vec2 screenPoint);
    // The interface elements at a window pixel, the topmost first, down to the first modal blocker.
    static std::vector<Ref<SceneObject>> RaycastUi(Vec2 screenPoint);

    // For automated play: every element with a pointer handler and every collider that is not wholly covered.
    static std::vector<PointerTarget> Targets();
    // The first of those whose object is wanted, found without probing the others.
    static std::optional<PointerTarget> FindTarget(const std::function<bool(const Ref<SceneObject>&)>& wanted);

    // Only the engine calls these.
    static void Step();
    static void Reset();
};
