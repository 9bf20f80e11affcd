#pragma once
// A set of clips that Audio3DManager plays under the set's name.

#include <vector>

#include "engine/assets/Definition.h"

class AudioClip;

struct AudioClipSO : Definition {
    static constexpr const char* kFolder = "AudioAssets";

    // An empty set is a logged error and gives none.
    Shared<AudioClip> GetFirstAudio() const { return GetAudio(0); }
    Shared<AudioClip> GetRandomAudio() const;
    Shared<AudioClip> GetAudio(int index) const;
    float GetPitch() const;
    void Fields(JsonRecord& json) override;

    // Clip names.
    std::vector<std::string> audios;
    float pitch = 1;
};
