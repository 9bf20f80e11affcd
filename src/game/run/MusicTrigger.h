#pragma once
// Starts a piece of music, looped, when its object first becomes active.

#include "game/services/sound/MusicManager.h"

class MusicTrigger final : public Component {
public:
    explicit MusicTrigger(std::string clipName) : musicClip(std::move(clipName)) {}

    void Start() override {
        if (const auto music = MusicManager::Instance(); music && !musicClip.empty()) music->PlayMusic(musicClip, true);
    }

private:
    std::string musicClip;
};
