#pragma once
// Plays one piece of music at a time on a source that it owns. It fades between pieces, resumes each where it was left,
// and can bend the pitch.

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/services/BaseMonoManager.h"
#include "game/services/sound/MixerVolume.h"

class MusicManager final : public BaseMonoManager<MusicManager>, public MixerVolume {
public:
    // As a duration: take `pitchTransitionDuration`.
    static constexpr float kDefaultDuration = -1;

    MusicManager() : MixerVolume(AudioGroup::Music) {}

    // Asking for the piece that plays changes nothing; asking for the one that is fading out brings it back.
    void PlayMusic(const Shared<AudioClip>& clip, bool loop = true);
    // By asset name, such as "Music/Map".
    void PlayMusic(const std::string& clipName, bool loop = true);
    void StopMusic();
    void SetPitch(float targetPitch, float duration = kDefaultDuration);

    float GetResumeTime(const Shared<AudioClip>& clip) const;
    void SaveCurrentClipTimestamp();
    void ClearClipTimeStamp() { clipTimestamps.clear(); }

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;

    float fadeDuration = 1.5f;
    float pitchTransitionDuration = 1.2f;

private:
    static constexpr int kExecutionOrder = -800;

    Routine FadeToClip(Shared<AudioClip> newClip, bool loop);
    Routine FadeOutAndStop();
    // Moves one of the source's values linearly, in game time.
    Routine Ramp(float AudioSource::* value, float target, float duration);

    Ref<AudioSource> audioSource;
    // What was last asked for; none after StopMusic.
    Shared<AudioClip> wantedClip;
    RoutineHandle currentFadeCoroutine;
    RoutineHandle currentPitchCoroutine;
    std::map<std::string, float> clipTimestamps;
};
