#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cmath>
#include <future>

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

// A device with its context made current, or none, with nothing left open.
Held OpenDevice() {
    ALCdevice* opened = alcOpenDevice(nullptr);
    ALCcontext* made = opened ? alcCreateContext(opened, nullptr) : nullptr;
    if (!made || !alcMakeContextCurrent(made)) {
        LetGo({made, opened});
        return {};
    }
    return {made, opened};
}

// The device being opened: on a thread of its own once asked for ahead, else by whoever takes it.
std::future<Held> opening;

// The game's from now on, whether or not it opened.
void TakeOpened() {
    if (!opening.valid()) return;
    const Held held = opening.get();
    context = held.context;
    device = held.device;
}

} // namespace

void Audio::OpenAhead() {
    // With no thread to spare, it is opened when taken.
    if (!IsOpen() && !opening.valid()) opening = std::async(std::launch::async | std::launch::deferred, OpenDevice);
}

void Audio::Open() {
    if (IsOpen()) return;
    if (!opening.valid()) opening = std::async(std::launch::deferred, OpenDevice);
    TakeOpened();
    if (!IsOpen()) return Log::Warning("There is no sound device; the game runs silent.");
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

void Audio::Close() {
    TakeOpened();
    LetGo(Withdraw());
}

std::jthread Audio::CloseAlongside() {
    TakeOpened();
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
