#pragma once
// Plays one clip at a time from its object's position, heard from the main camera. Its play position follows the
// engine's unscaled clock, so it behaves alike with and without a sound device. It owns its voice on the device.

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioVoice;

class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Starts `clip` at `fromSeconds`, ending whatever played before.
    void Play(float fromSeconds = 0);
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip; 0 when stopped.
    float PlayPosition() const { return static_cast<float>(position_); }

    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    Shared<AudioClip> clip;
    // Music is streamed from its file; effects are decoded once and kept.
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // When above 0 the sound is positional, and fades linearly to nothing at this distance.
    float maxDistance = 0;

private:
    std::unique_ptr<AudioVoice> voice_;
    double position_ = 0;
    bool playing_ = false;
};
