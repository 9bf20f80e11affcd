#pragma once
// Makes the light on its object waver about the intensity that it starts with: standing motion, which lets the window
// rest.

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

class FlameFlicker final : public Component {
public:
    FlameFlicker() { ambient = true; }
    void Start() override {
        light_ = Object()->Get<Light>();
        steady_ = light_->intensity;
    }
    void Update() override {
        phase_ += Time::RealDelta() * kRate;
        light_->intensity = steady_ * (1 + kDepth * (Noise(phase_, 0.5f) - 0.5f));
    }

private:
    static constexpr float kRate = 4;
    static constexpr float kDepth = 0.5f;

    Ref<Light> light_;
    float steady_ = 0;
    float phase_ = 0;
};
