#pragma once
// The sound device and its two volume groups. Until Open succeeds everything plays silently, keeping time all the same.

enum class AudioGroup { Effects, Music };

class Audio {
public:
    // Without a device it logs a warning and the game goes on without sound.
    static void Open();
    static void Close();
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
