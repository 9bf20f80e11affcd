/*
 * Turns pointer events into hovered and pressed flags, and those into a tint and a scale through
 * ShowState. A click goes to the derived control's OnClicked, or to onDenied when the control or a
 * group above it is switched off.
 */
#include "engine/ui/Control.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPicking.h"

namespace {
constexpr float kScaleSeconds = 0.09f;
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) ShowState(true);
}

bool Control::IsInteractable() const {
    for (auto object = Object(); object; object = object->Parent()) {
        if (const auto* group = EnabledOn<CanvasGroup>(*object); group && !group->interactable) return false;
    }
    return interactable_;
}

void Control::OnAttached() {
    UiComponent::OnAttached();
    if (!face) face = Object()->Get<Graphic>();
}

void Control::OnDisable() {
    // The flags are cleared because the control may be disabled under the pointer; otherwise it
    // could come back looking hovered.
    hovered_ = pressed_ = false;
    ShowState(false);
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
    ShowState(true);
    if (IsInteractable()) onHover.Invoke();
}

void Control::OnPointerExit(const PointerEvent&) {
    // `pressed_` is kept, so coming back with the button still held shows the pressed look again.
    hovered_ = false;
    ShowState(true);
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (event.button != kLeftButton) return;
    pressed_ = true;
    ShowState(true);
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (event.button != kLeftButton) return;
    pressed_ = false;
    ShowState(true);
}

void Control::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        OnClicked();
    } else {
        onDenied.Invoke();
    }
}

void Control::ShowState(bool animated) {
    Color tint = interactable_ ? look.resting : look.disabled;
    float scale = 1;
    if (hovered_ && IsInteractable()) {
        tint = pressed_ ? look.pressed : look.hovered;
        scale = pressed_ ? look.pressedScale : look.hoveredScale;
    }
    if (face) face->tint = tint;

    const auto show = [this](float value) {
        // The scale is written only when it changes, so a look with both scales at 1 leaves the
        // object's own scale alone.
        if (std::exchange(shownScale_, value) != value) Object()->SetLocalScale(value);
    };
    // Tween::Value names no property and so silences nothing; without this, an older tween would
    // go on writing the scale. The new one starts from wherever the old one stopped.
    Tween::KillAll(this);
    if (animated && scale != shownScale_) {
        Tween::Value(this, shownScale_, scale, kScaleSeconds, show).SetUnscaled();
    } else {
        show(scale);
    }
}
