#pragma once
// Plays sound effects by the name of their set, on a pool of positional sources that it owns. One to a scene. A name
// without a set plays nothing.

#include <deque>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/services/sound/MixerVolume.h"

class Audio3DManager final : public Component, public MixerVolume {
public:
    static Ref<Audio3DManager> Instance() { return instance; }

    Audio3DManager() : MixerVolume(AudioGroup::Effects) {}

    // The set's first clip, a random one, or each in turn. `pitch` multiplies the set's own.
    void PlayAtPosition(const std::string& index, Vec3 position, float volume = 1, float pitch = 1);
    void PlayRandomAtPosition(const std::string& index, Vec3 position, float volume = 1, float pitch = 1);
    void PlayOrderedAtPosition(const std::string& index, Vec3 position, float volume = 1, float pitch = 1);
    void PlayAtPosition(const Shared<AudioClip>& clip, Vec3 position, float volume = 1, float pitch = 1);
    // The sound follows the target, and ends with it.
    void PlayAttached(const std::string& index, const Ref<SceneObject>& target, float volume = 1, float pitch = 1);
    void PlayAttached(const Shared<AudioClip>& clip, const Ref<SceneObject>& target, float volume = 1, float pitch = 1);

    static float GetClipDurationByPitch(float clipLength, float pitch);

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;

    int poolSize = 10;

private:
    static constexpr int kExecutionOrder = -800;
    static inline Ref<Audio3DManager> instance;

    Ref<AudioSource> CreateSource(std::string name);
    Ref<AudioSource> TakeSource();
    Routine PlayAndRelease(Ref<AudioSource> source, Shared<AudioClip> clip, float volume, float pitch);

    std::deque<Ref<AudioSource>> pool;
};
