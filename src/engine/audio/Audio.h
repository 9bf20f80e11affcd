#pragma once
// The sound device and its two volume groups. Until Open succeeds everything plays silently, keeping time all the same.

#include <thread>

enum class AudioGroup { Effects, Music };

class Audio {
public:
    // Without a device it logs a warning and the game goes on without sound.
    static void Open();
    // Starts opening the device on a thread of its own, as a sound server may take a while to answer; the Open that
    // follows waits for it. Until then nothing of the device may be used.
    static void OpenAhead();
    static void Close();
    // Closes the device as Close does, every sound at once, but the device is let go of on a thread of its own, which
    // the one returned joins: the device's own mixing thread may sleep for most of a period before it sees that it is
    // to end, and the caller can take down the rest meanwhile.
    [[nodiscard]] static std::jthread CloseAlongside();
    static bool IsOpen();
    // Once a frame, after the sources have been updated and destroyed.
    static void Step();

    static constexpr float kMinPitch = 0.01f;

    // At this level and below a group is mute.
    static constexpr float kSilenceDecibels = -80;
    static void SetDecibels(AudioGroup group, float decibels);
    static float Decibels(AudioGroup group);
    // The same level as a factor.
    static float Gain(AudioGroup group);
};
