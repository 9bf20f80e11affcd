#pragma once
// Shows a light where there is no surface for it to fall on: the sprite on its object glows with the light's colour
// and intensity, and is not drawn while the light is out.

#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

class LightGlow final : public Component {
public:
    explicit LightGlow(const Ref<Light>& light) : light_(light) {}

    void Awake() override {
        glow_ = Object()->Get<SpriteRenderer>();
        glow_->material.additive = true;
        glow_->material.lighting = 0;
        LateUpdate();
    }
    void LateUpdate() override {
        glow_->SetEnabled(light_ && light_->intensity > 0);
        if (light_) glow_->color = light_->color.WithAlpha(Clamp01(light_->intensity));
    }

private:
    Ref<Light> light_;
    Ref<SpriteRenderer> glow_;
};
