#pragma once
// What buttons, toggles, sliders and the like share: being enabled or not, and looking hovered, pressed or disabled.
// It tints `face` and never writes a colour of the game's choosing.

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

struct ControlLook {
    Color resting = Colors::kWhite;
    Color hovered{1.14f, 1.12f, 1.06f};
    Color pressed{0.84f, 0.82f, 0.8f};
    Color disabled{0.62f, 0.62f, 0.62f, 0.7f};
    // The object is scaled only when these are not 1.
    float hoveredScale = 1;
    float pressedScale = 1;
};

class Control : public UiComponent, public IHoverHandler, public IClickHandler {
public:
    // At first the graphic on its own object, if there is one already.
    Ref<Graphic> face;
    ControlLook look;
    // The pointer came over it while it could be used.
    Signal<> onHover;
    // It was clicked while it could not be used.
    Signal<> onDenied;

    void SetInteractable(bool interactable);
    // Also false inside a canvas group that is not interactable.
    bool IsInteractable() const;
    bool IsHovered() const { return hovered_; }

    void OnAttached() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;
    bool AcceptsClicks() const override { return IsInteractable(); }

protected:
    virtual void OnClicked() {}

private:
    void ShowState(bool animated);

    float shownScale_ = 1;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};
