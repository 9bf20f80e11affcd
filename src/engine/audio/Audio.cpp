#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cmath>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::array<float, 2> groupDecibels{};

struct Held {
    ALCcontext* context;
    ALCdevice* device;
};

// What is left to do once no sound plays: waiting for the device to stop.
void LetGo(Held held) {
    if (held.context) alcDestroyContext(held.context);
    if (held.device) alcCloseDevice(held.device);
}

// Silences everything and takes the device out of the game's hands.
Held Withdraw() {
    if (context) {
        AudioVoice::ReleaseAll();
        alcMakeContextCurrent(nullptr);
    }
    return {std::exchange(context, nullptr), std::exchange(device, nullptr)};
}

} // namespace

void Audio::Open() {
    if (IsOpen()) return;
    device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("There is no sound device; the game runs silent.");
        return Close();
    }
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

void Audio::Close() { LetGo(Withdraw()); }

std::jthread Audio::CloseAlongside() {
    if (!device) return {};
    return std::jthread(LetGo, Withdraw());
}

bool Audio::IsOpen() { return context != nullptr; }

void Audio::Step() {
    if (IsOpen()) AudioVoice::FreeFaded();
}

void Audio::SetDecibels(AudioGroup group, float decibels) { groupDecibels[static_cast<int>(group)] = decibels; }

float Audio::Decibels(AudioGroup group) { return groupDecibels[static_cast<int>(group)]; }

float Audio::Gain(AudioGroup group) {
    return Decibels(group) <= kSilenceDecibels ? 0 : std::pow(10.f, Decibels(group) / 20);
}
