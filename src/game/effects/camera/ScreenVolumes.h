#pragma once
// The layers that the full-screen effects are mixed from, one for each shader.

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/effects/Shaders.h"
#include "game/effects/camera/ScreenVolume.h"

// The colours slip apart, like a badly registered print.
class Glitch_Volume final : public ScreenVolume {
public:
    Glitch_Volume() : ScreenVolume(Shaders::kGlitch, {"_OffsetStrength", 0, -0.1f, 0.1f}) {}
};

// Now and then the picture jerks and tears.
class ScreenSpasm_Volume final : public ScreenVolume {
public:
    ScreenSpasm_Volume() : ScreenVolume(Shaders::kScreenSpasm, {"_Intensity", 0, 0, 1}) {}

    VolumeParameter spawnChance{"_SpawnChance", 0.35f, 0, 1};
    VolumeParameter interval{"_Interval", 1.8f, 0.2f, 8};
    VolumeParameter duration{"_Duration", 0.16f, 0.02f, 0.45f};
    VolumeParameter lineShift{"_LineShift", 0.03f, 0, 0.15f};
    VolumeParameter rgbSplit{"_RgbSplit", 0.012f, 0, 0.08f};
    VolumeParameter waveStrength{"_WaveStrength", 0.006f, 0, 0.05f};
    VolumeParameter verticalJump{"_VerticalJump", 0.004f, 0, 0.04f};

private:
    bool IsDue() const override { return std::fmod(Time::RealNow(), interval.Value()) <= duration.Value(); }
    void WriteParameters(Material& material) const override {
        Write(material, {spawnChance, interval, duration, lineShift, rgbSplit, waveStrength, verticalJump});
        // Wrapped after whole intervals, so that the shader counts them as IsDue does.
        material.SetFloat("_Clock", static_cast<float>(std::fmod(Time::RealNow(), interval.Value() * 512.0)));
    }
};

// How grain and scan lines crawl over a picture.
struct SnowParameters {
    VolumeParameter noiseTiling{"_NoiseTiling", 320, 16, 1024};
    VolumeParameter noiseSpeed{"_NoiseSpeed", 35, 0, 200};
    VolumeParameter scanlineIntensity{"_ScanlineIntensity", 0.18f, 0, 1};
    VolumeParameter scanlineDensity{"_ScanlineDensity", 360, 10, 1200};
    VolumeParameter flicker{"_Flicker", 0.08f, 0, 0.5f};
    VolumeParameter jitter{"_Jitter", 0.001f, 0, 0.02f};

    void WriteTo(Material& material) const {
        for (const VolumeParameter* parameter : All()) material.SetFloat(parameter->Property(), parameter->Value());
    }
    std::array<const VolumeParameter*, 6> All() const {
        return {&noiseTiling, &noiseSpeed, &scanlineIntensity, &scanlineDensity, &flicker, &jitter};
    }
};

// Crawling grain and scan lines.
class TVSnow_Volume final : public ScreenVolume, public SnowParameters {
public:
    TVSnow_Volume() : ScreenVolume(Shaders::kTVSnow, {"_Intensity", 0, 0, 1}) {}

private:
    void WriteParameters(Material& material) const override { WriteTo(material); }
};

// Repaints the picture in two inks, and lets a stain creep in from the edges. Grain may crawl over it too, in the same
// pass: a software renderer fills the whole screen once more for every pass, so two layers cost nearly twice one. For
// the same reason its look is compiled into the shader as constants (see Material::SetConstant), and so is its
// intensity at full strength: a dressing is set once, and two programs serve it from then on, one while it fades.
class InkWash_Volume final : public ScreenVolume {
public:
    InkWash_Volume() : ScreenVolume(Shaders::kInkWash, {"_Intensity", 0, 0, 1}) {}

    // The share of the picture's own colours that is lost.
    VolumeParameter drain{"_Drain", 1, 0, 1};
    VolumeParameter stainReach{"_StainReach", 0, 0, 1};
    // How strongly the grain crawls, as a TVSnow_Volume's intensity, and how.
    VolumeParameter grain{"_Grain", 0, 0, 1};
    SnowParameters snow;
    Color shadow = Colors::kBlack;
    Color light = Colors::kWhite;
    Color stain = Colors::kBlack;

    // The rows' tremble, as a share of the width, that reaches the shader at this width: none when it would move them
    // less than half a pixel, where it shows only as a faint softening of upright edges, lost in the grain, and would
    // cost every pixel a dependent read.
    float Tremble(int width) const;

private:
    void WriteStrength(Material& material, float strength) const override;
    void WriteParameters(Material& material) const override;
};
