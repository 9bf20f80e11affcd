#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioVoice.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace {

AudioVoice::Settings SettingsOf(const AudioSource& source) {
    AudioVoice::Settings settings{.gain = Clamp01(source.volume) * Audio::Gain(source.group),
                                  .pitch = std::max(source.pitch, Audio::kMinPitch),
                                  .loop = source.loop,
                                  .maxDistance = source.maxDistance};
    if (const auto listener = Camera::Main()) {
        settings.offset = listener->Object()->InverseTransformPoint(source.Object()->Position());
    }
    return settings;
}

} // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::Play(float fromSeconds) {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    // Making the voice reads the file, and the clip's length with it; without a device only the length is read. A
    // clip already found silent or unreadable is not tried again.
    if (Audio::IsOpen() && (!clip->IsMeasured() || clip->Length() > 0)) {
        Guarded(clip->Name(), [&] {
            voice_ = std::make_unique<AudioVoice>(*clip, fromSeconds, group == AudioGroup::Music, SettingsOf(*this));
        });
    }
    if (clip->Length() <= 0) return Stop();
    playing_ = true;
    position_ = fromSeconds;
}

void AudioSource::Stop() {
    voice_.reset();
    playing_ = false;
    position_ = 0;
}

void AudioSource::LateUpdate() {
    if (voice_) voice_->Update(SettingsOf(*this));
    if (!playing_) return;
    if (!clip) return Stop();
    position_ += Time::RealDelta() * std::max(pitch, Audio::kMinPitch);
    if (position_ < clip->Length()) return;
    // The voice is left to ring out, since the device runs a little behind the clock.
    playing_ = loop;
    position_ = loop ? std::fmod(position_, clip->Length()) : 0;
}
