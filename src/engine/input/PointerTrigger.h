#pragma once
// Pointer events as signals, for an element or collider that needs no class of its own. ClickTrigger also takes the
// clicks, which then no longer reach its ancestors.

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class PointerTrigger : public Component, public IHoverHandler {
public:
    Signal<> onEnter;
    // Also raised when the object is deactivated or destroyed under the pointer.
    Signal<> onExit;

    bool IsHovered() const { return hovered_; }

    void OnPointerEnter(const PointerEvent&) override { SetHovered(true); }
    void OnPointerExit(const PointerEvent&) override { SetHovered(false); }
    void OnDisable() override { SetHovered(false); }

private:
    void SetHovered(bool hovered) {
        if (std::exchange(hovered_, hovered) != hovered) (hovered ? onEnter : onExit).Invoke();
    }

    bool hovered_ = false;
};

class ClickTrigger : public PointerTrigger, public IClickHandler {
public:
    Signal<> onClick;
    Signal<> onRightClick;

    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
    void OnPointerRightClick(const PointerEvent&) override { onRightClick.Invoke(); }
    bool AcceptsClicks() const override { return !onClick.IsEmpty() || !onRightClick.IsEmpty(); }
};
