/*
 * Works out a layer's strength from its intensity and its object's height, and in LateUpdate turns
 * the pass on or off by it. While the pass is on, the virtual WriteStrength and WriteParameters
 * fill its material. Awake has to run first, as it creates the pass.
 */
#include "game/effects/camera/ScreenVolume.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenPass.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/camera/CustomPostProcessCompat.h"

namespace {
constexpr float kLeastIntensity = 0.0001f;
}

// Intensity 0.8 at height 0.25 gives 0.8 * 0.75 = 0.6.
float ScreenVolume::Strength() const { return intensity.Value() * Clamp01(1 - Object()->LocalPosition().y); }

bool ScreenVolume::IsActive() const { return std::abs(Strength()) > kLeastIntensity; }

void ScreenVolume::Awake() {
    pass_ = Object()->Add<ScreenPass>(shader_);
    pass_->SetEnabled(false);
}

void ScreenVolume::LateUpdate() {
    const bool wasEnabled = pass_->IsEnabled();
    pass_->SetEnabled(IsActive() && IsDue() && Game::CustomPostProcessCompat::IsEnabled());
    if (!pass_->IsEnabled()) return;
    WriteStrength(pass_->material, Strength());
    WriteParameters(pass_->material);
    if (!wasEnabled) PrepareFullStrength();
}

void ScreenVolume::PrepareFullStrength() const {
    // A separate material, so that the pass's own keeps this frame's strength.
    Material full;
    full.shader = shader_;
    WriteStrength(full, intensity.Value());
    WriteParameters(full);
    Graphics::PrepareShader(full.shader, full.Constants());
}

void ScreenVolume::Write(Material& material, std::initializer_list<VolumeParameter> parameters) {
    for (const VolumeParameter& parameter : parameters) material.SetFloat(parameter.Property(), parameter.Value());
}
