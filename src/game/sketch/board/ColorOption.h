#pragma once
// The colour picker: a square of saturation and value, a hue slider, a swatch and preset colours, all owned by its
// object. Every choice goes to the brush, and the picker shows whatever colour the brush then has.

#include "engine/ui/RectTransform.h"
#include "game/sketch/board/Hsv.h"

class Slider;
class UiImage;

namespace SketchBoard {

class BrushCursorRing;
class DrawBrush;

class ColorOption final : public Component {
public:
    static constexpr Vec2 kSize{174, 178};

    static Ref<ColorOption> Build(const Ref<SceneObject>& parent, const Placement& placement,
                                  const Ref<DrawBrush>& brush);

    // Always opaque.
    void SetBrushColor(Color color) const;
    const Hsv& Current() const { return current_; }

    void Awake() override;

private:
    void BuildSquare();
    void BuildHueSlider();
    void BuildPresets();
    void OnHueSliderChanged(float hue) const;
    void OnPaletteSampled(Vec2 point) const;
    void OnBrushColorChanged(Color color);

    Ref<DrawBrush> brush;
    Ref<Slider> hueSlider;
    Ref<UiImage> currentImage;
    Ref<UiImage> currentColorPreview;
    Ref<BrushCursorRing> paletteCursorRing;
    Hsv current_;
};

} // namespace SketchBoard
