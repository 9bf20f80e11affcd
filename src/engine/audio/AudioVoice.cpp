#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include <chrono>
#include <map>

namespace {

// A second and a half in hand rides out a slow frame, such as a scene load.
constexpr int kStreamBufferCount = 12;
constexpr double kStreamBufferSeconds = 0.125;
// Within this distance a positional sound is at full volume.
constexpr float kFullVolumeDistance = 1;

// A voice ended while it still sounds is not cut off, which clicks: its gain goes to 0, which the mixer ramps over
// its next block of a few milliseconds, and the source is freed once several blocks have surely been mixed.
constexpr auto kFadeHold = std::chrono::milliseconds(100);

struct Fading {
    ALuint source;
    std::vector<ALuint> buffers;
    std::chrono::steady_clock::time_point freeAt;
};

std::vector<AudioVoice*> voices;
std::vector<Fading> fadings;
std::map<std::string, ALuint> decodedClips;

void Free(ALuint source, const std::vector<ALuint>& buffers) {
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void FreeFadings(bool all) {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(fadings, [&](const Fading& fading) {
        if (!all && now < fading.freeAt) return false;
        Free(fading.source, fading.buffers);
        return true;
    });
}

// False at the end of the file.
bool Fill(ALuint buffer, VorbisReader& reader, double seconds) {
    const auto samples = reader.Read(seconds);
    if (samples.empty()) return false;
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), reader.SampleRate());
    return true;
}

ALuint Decoded(const AudioClip& clip) {
    ALuint& buffer = decodedClips[clip.File()];
    if (buffer == 0) {
        VorbisReader reader = clip.Open();
        alGenBuffers(1, &buffer);
        Fill(buffer, reader, reader.Length());
    }
    return buffer;
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

AudioVoice::AudioVoice(const AudioClip& clip, float fromSeconds, bool streamed, const Settings& settings) {
    // The file is opened first, so that a failure leaves nothing behind on the device.
    const ALuint decoded = streamed ? 0 : Decoded(clip);
    if (streamed) stream_.emplace(clip.Open()).Seek(fromSeconds);

    FreeFadings(false);
    alGenSources(1, &source_);
    if (source_ == 0) return;
    voices.push_back(this);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    if (streamed) {
        streamBuffers_.resize(kStreamBufferCount);
        alGenBuffers(kStreamBufferCount, streamBuffers_.data());
        idleBuffers_ = streamBuffers_;
    } else {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(decoded));
        alSourcef(source_, AL_SEC_OFFSET, fromSeconds);
    }
    Update(settings);
    if (!streamed) alSourcePlay(source_);
}

AudioVoice::~AudioVoice() { Release(); }

void AudioVoice::Update(const Settings& settings) {
    if (source_ == 0) return;
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    if (settings.maxDistance > 0) {
        // OpenAL's listener looks down the negative z axis.
        alSource3f(source_, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);
        alSourcef(source_, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
        alSourcef(source_, AL_MAX_DISTANCE, settings.maxDistance);
    }
    if (stream_) {
        Feed(*stream_, settings.loop);
    } else {
        alSourcei(source_, AL_LOOPING, settings.loop);
    }
}

void AudioVoice::Feed(VorbisReader& stream, bool loop) {
    for (int played = Query(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());
    }
    while (!idleBuffers_.empty()) {
        const ALuint buffer = idleBuffers_.back();
        if (!Fill(buffer, stream, kStreamBufferSeconds)) {
            if (!loop) return;
            stream.Seek(0);
            if (!Fill(buffer, stream, kStreamBufferSeconds)) return;
        }
        alSourceQueueBuffers(source_, 1, &buffer);
        idleBuffers_.pop_back();
        // A source stops when it runs dry.
        if (Query(source_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
    }
}

void AudioVoice::Release() {
    if (source_ == 0) return;
    if (Query(source_, AL_SOURCE_STATE) == AL_PLAYING) {
        alSourcef(source_, AL_GAIN, 0);
        fadings.push_back({source_, std::move(streamBuffers_), std::chrono::steady_clock::now() + kFadeHold});
    } else {
        Free(source_, streamBuffers_);
    }
    source_ = 0;
    std::erase(voices, this);
}

void AudioVoice::FreeFaded() { FreeFadings(false); }

void AudioVoice::ReleaseAll() {
    while (!voices.empty()) voices.back()->Release();
    FreeFadings(true);
    for (const auto& [file, buffer] : decodedClips) alDeleteBuffers(1, &buffer);
    decodedClips.clear();
}
