#include "game/effects/camera/ScreenVolumes.h"

#include "engine/platform/Screen.h"

namespace {
constexpr float kLeastTremblePixels = 0.5f;
// Nearer full strength than any eye can tell.
constexpr float kFullStrength = 0.999f;
} // namespace

float InkWash_Volume::Tremble(int width) const {
    const float pixels = snow.jitter.Value() * grain.Value() * static_cast<float>(width);
    return pixels < kLeastTremblePixels ? 0 : snow.jitter.Value();
}

void InkWash_Volume::WriteParameters(Material& material) const {
    for (const VolumeParameter* parameter : {&drain, &stainReach, &grain})
        material.SetConstant(parameter->Property(), parameter->Value());
    for (const VolumeParameter* parameter : snow.All()) material.SetConstant(parameter->Property(), parameter->Value());
    material.SetConstant(snow.jitter.Property(), Tremble(Screen::Width()));
    material.SetConstant("_Shadow", shadow);
    material.SetConstant("_Light", light);
    material.SetConstant("_Stain", stain);
}

void InkWash_Volume::WriteStrength(Material& material, float strength) const {
    // At full strength, where the effect spends nearly all its time, the intensity is a constant too, and the
    // picture's own colour drops out of the sum; only a fade reads it as a uniform.
    if (strength >= kFullStrength)
        material.SetConstant(intensity.Property(), 1);
    else
        ScreenVolume::WriteStrength(material, strength);
}
