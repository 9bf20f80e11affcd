#include "game/effects/camera/ScreenVolume.h"

#include "engine/render/ScreenPass.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/camera/CustomPostProcessCompat.h"

namespace {
constexpr float kLeastIntensity = 0.0001f;
}

float ScreenVolume::Strength() const { return intensity.Value() * Clamp01(1 - Object()->LocalPosition().y); }

bool ScreenVolume::IsActive() const { return std::abs(Strength()) > kLeastIntensity; }

void ScreenVolume::Awake() {
    pass_ = Object()->Add<ScreenPass>(shader_);
    pass_->SetEnabled(false);
}

void ScreenVolume::LateUpdate() {
    pass_->SetEnabled(IsActive() && IsDue() && Game::CustomPostProcessCompat::IsEnabled());
    if (!pass_->IsEnabled()) return;
    WriteStrength(pass_->material);
    WriteParameters(pass_->material);
}

void ScreenVolume::Write(Material& material, std::initializer_list<VolumeParameter> parameters) {
    for (const VolumeParameter& parameter : parameters) material.SetFloat(parameter.Property(), parameter.Value());
}
