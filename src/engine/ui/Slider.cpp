/*
 * Turns a pointer position into a share of the track, the share into a value, and the value back
 * into anchors for the fill and the knob.
 */
#include "engine/ui/Slider.h"

Slider::Slider(const Ref<RectTransform>& fill, const Ref<RectTransform>& knob) : fill_(fill), knob_(knob) {
    SetValue(0, false);
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
    min_ = min;
    // A maximum below the minimum shrinks the range to the minimum, since clamp needs ordered
    // limits.
    max_ = std::max(min, max);
    wholeNumbers_ = wholeNumbers;
    SetValue(value_, false);
}

void Slider::SetValue(float value, bool notify) {
    // Rounds before clamping, so the limits win: 2.6 in a range up to 2.5 becomes 3, then 2.5.
    value = std::clamp(wholeNumbers_ ? static_cast<float>(RoundToInt(value)) : value, min_, max_);
    const float share = InverseLerp(min_, max_, value);
    fill_->SetAnchors({0, 0}, {share, 1});
    knob_->SetAnchors({share, 0.5f}, {share, 0.5f});
    // The value is stored before listeners run, so they read the new one.
    if (std::exchange(value_, value) != value && notify) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (event.button == kLeftButton) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Ref<RectTransform> track = RectOf(knob_->Object()->Parent());
    const Rect way = track->LocalRect();
    SetValue(Lerp(min_, max_, InverseLerp(way.x, way.Max().x, track->ScreenToLocal(event.position).x)));
}
