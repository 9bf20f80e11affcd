#pragma once
// Sets a brush's size from the Slider on its object and from the mouse wheel, along a curve that gives fine lines most
// of the way.

#include "engine/scene/Component.h"
#include "game/sketch/board/BrushTip.h"

class Slider;

namespace SketchBoard {

class DrawBrush;

class SizeSlider final : public Component {
public:
    explicit SizeSlider(Ref<DrawBrush> sizedBrush) : brush(std::move(sizedBrush)) {}

    float minValue = 0.008f;
    float maxValue = 0.12f;
    float curvePower = 2.2f;
    float scrollControlSensitivity = 0.4f;

    float EvaluateSize(float t) const;
    float InverseEvaluateSize(float size) const;

    void Awake() override;
    void Update() override;

private:
    void OnSliderChanged(float t) const;
    void OnToolModeChanged(DrawToolMode mode) const;

    Ref<DrawBrush> brush;
    Ref<Slider> slider;
};

} // namespace SketchBoard
