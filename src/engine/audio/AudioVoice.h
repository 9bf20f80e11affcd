#pragma once
// One clip sounding on the open device, from its making until it is destroyed, when it fades out in a few milliseconds
// rather than stopping with a click. It owns its OpenAL source and, when it streams, its decoder and buffers.

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisReader.h"
#include "engine/core/Math.h"

class AudioVoice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        // As the listener sees it: x to the right, y up, z ahead.
        Vec3 offset{0};
        float maxDistance = 0;
    };

    // Stays mute when the device has no source left.
    AudioVoice(const AudioClip& clip, float fromSeconds, bool streamed, const Settings& settings);
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    // Call it every frame: it also feeds the stream.
    void Update(const Settings& settings);

    // Frees the sources of the voices that have finished fading out. Once a frame is enough.
    static void FreeFaded();

    // Mutes every voice and frees the decoded clips, before the device closes.
    static void ReleaseAll();

private:
    void Feed(VorbisReader& stream, bool loop);
    void Release();

    unsigned source_ = 0;
    std::optional<VorbisReader> stream_;
    std::vector<unsigned> streamBuffers_;
    std::vector<unsigned> idleBuffers_;
};
