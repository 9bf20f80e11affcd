#pragma once
// The volume of one sound group, as its manager offers it. The level itself belongs to the engine's mixer, so it holds
// across scenes.

#include "engine/audio/Audio.h"

class MixerVolume {
public:
    explicit MixerVolume(AudioGroup mixerGroup) : mixerGroup(mixerGroup) {}

    // From a setting of 0 to 10.
    void SetVolume(int value) const;
    void SetVolume01(float value) const { Audio::SetDecibels(mixerGroup, NormalizedToDecibel(value)); }
    float GetVolume01() const { return Audio::Gain(mixerGroup); }
    static float NormalizedToDecibel(float value);

private:
    AudioGroup mixerGroup;
};
