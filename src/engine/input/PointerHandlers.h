#pragma once
// What a component implements to hear of the pointer, on an interface element or beside a 3-D collider alike.
// Only enabled components hear anything. PointerTrigger offers the common ones as signals.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

class SceneObject;

struct PointerEvent {
    // Window pixels from the bottom left.
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    int button = kLeftButton;
    float scroll = 0;
    // The element or collider under the pointer; may be none.
    Ref<SceneObject> hit;
};

// Heard by the object under the pointer and by all its ancestors. An object that is deactivated while hovered hears
// no exit: undo the hover in OnDisable.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}

protected:
    ~IHoverHandler() = default;
};

// This one and those below are heard by the nearest object that has one, from the hit object upwards.
// A click is a press and a release on the same object with no drag between.
class IClickHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    // The left button.
    virtual void OnPointerClick(const PointerEvent& event) {}
    virtual void OnPointerRightClick(const PointerEvent& event) {}
    // False while a click would do nothing.
    virtual bool AcceptsClicks() const { return true; }

protected:
    ~IClickHandler() = default;
};

// Drags are made with the left button and begin after a few pixels.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~IScrollHandler() = default;
};
