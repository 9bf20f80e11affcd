#pragma once
// A control that picks a number by a press or a drag along a horizontal track.

#include "engine/ui/Control.h"

class Slider : public Control, public IDragHandler {
public:
    // The slider sets the anchors of `fill` and `knob`. The knob's parent is the track that it travels.
    Slider(const Ref<RectTransform>& fill, const Ref<RectTransform>& knob);

    Signal<float> onValueChanged;

    void SetRange(float min, float max, bool wholeNumbers = false);
    float Value() const { return value_; }
    void SetValue(float value, bool notify = true);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Ref<RectTransform> fill_;
    Ref<RectTransform> knob_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};
