#pragma once
// Makes the light on its object waver about the intensity that it starts with: standing motion, which lets the window
// rest.
//
// The light reaches all that it shines on, so each change to it repaints the whole lit board. It is therefore held
// between steps that come a few times a second, each a small one, so that the frames in between repaint only what
// moves there; the flame's own picture still flickers in every frame.

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

class FlameFlicker final : public Component {
public:
    // Steps of the light a second; kept well below the slow resting rate's half, so that two of them never come in
    // frames close enough for the window to slow down.
    static constexpr float kStepsPerSecond = 3;
    // The largest step, as a share of the steady intensity.
    static constexpr float kLargestStep = 0.12f;

    FlameFlicker() { ambient = true; }
    void Start() override {
        light_ = Object()->Get<Light>();
        steady_ = light_->intensity;
    }
    void Update() override {
        phase_ += Time::RealDelta() * kRate;
        const float step = std::floor(phase_ * kStepsPerSecond / kRate);
        if (step == step_) return;
        step_ = step;
        const float wanted = steady_ * (1 + kDepth * (Noise(step / kStepsPerSecond * kRate, 0.5f) - 0.5f));
        const float largest = steady_ * kLargestStep;
        light_->intensity = std::clamp(wanted, light_->intensity - largest, light_->intensity + largest);
    }

private:
    static constexpr float kRate = 4;
    static constexpr float kDepth = 0.5f;

    Ref<Light> light_;
    float steady_ = 0;
    float phase_ = 0;
    float step_ = -1;
};
