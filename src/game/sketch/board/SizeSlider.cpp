/*
 * Turns the slider's position into a brush size along a power curve, and back when the tool
 * changes.
 */
#include "game/sketch/board/SizeSlider.h"

#include "engine/ui/Slider.h"
#include "game/sketch/board/DrawBrush.h"

namespace SketchBoard {
namespace {

constexpr float kAxisPerNotch = 0.1f;

} // namespace

// With a curvePower of 2 the middle of the slider gives a quarter of the range, so small sizes get
// more room.
float SizeSlider::EvaluateSize(float t) const {
    return Lerp(minValue, maxValue, std::pow(Clamp01(t), std::max(1.f, curvePower)));
}

float SizeSlider::InverseEvaluateSize(float size) const {
    return std::pow(InverseLerp(minValue, maxValue, size), 1 / std::max(1.f, curvePower));
}

void SizeSlider::Awake() {
    slider = Object()->Get<Slider>();
    slider->onValueChanged.Add({this, &SizeSlider::OnSliderChanged});
    brush->ToolModeChanged.Add({this, &SizeSlider::OnToolModeChanged});
    slider->SetValue(0, false);
    // Called by hand, because the silent SetValue does not send the size to the brush.
    OnSliderChanged(0);
}

void SizeSlider::Update() {
    if (const float axis = Input::Scroll() * kAxisPerNotch; axis != 0)
        slider->SetValue(slider->Value() - axis * scrollControlSensitivity);
}

void SizeSlider::OnSliderChanged(float t) const { brush->SetSize(EvaluateSize(t)); }

void SizeSlider::OnToolModeChanged(DrawToolMode mode) const {
    // Silent, as the brush already has this size.
    slider->SetValue(InverseEvaluateSize(brush->GetSizeForMode(mode)), false);
}

} // namespace SketchBoard
