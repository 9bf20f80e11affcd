/*
 * Turns settings and linear levels into the mixer's decibels: a setting of 5 becomes 0.5, about -6
 * dB.
 */
#include "game/services/sound/MixerVolume.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullSetting = 10;
constexpr float kSilentVolume = 0.0001f;

} // namespace

void MixerVolume::SetVolume(int value) const { SetVolume01(static_cast<float>(value) / kFullSetting); }

float MixerVolume::NormalizedToDecibel(float value) {
    // The threshold, which is -80 dB, keeps 0 and negative levels from the logarithm. Levels above
    // 1 count as 1, giving 0 dB.
    return value > kSilentVolume ? 20 * std::log10(std::min(value, 1.f)) : Audio::kSilenceDecibels;
}
