#pragma once
// Notes the sound sets that a scene plays, for tests of what a player hears at a moment.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/services/sound/Audio3DManager.h"

// Notes every clip that the sound manager's sources start, frame by frame.
class Ears final : public Component {
public:
    void LateUpdate() override {
        const auto sounds = Audio3DManager::Instance();
        if (!sounds) return;
        for (const auto& source : sounds->Object()->GetAllInChildren<AudioSource>()) {
            const bool playing = source->IsPlaying() && source->clip;
            if (playing && !std::exchange(wasPlaying_[source.Get()], true)) heard.push_back(source->clip->Name());
            if (!playing) wasPlaying_[source.Get()] = false;
        }
    }
    // The clips heard since the last call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;

private:
    std::map<const AudioSource*, bool> wasPlaying_;
};

// How many of the clips are takes of the set.
inline long Takes(const std::vector<std::string>& clips, std::string_view set) {
    return std::ranges::count_if(clips, [&](const std::string& clip) {
        return clip == fmt::format("Sound/{}", set) || clip.starts_with(fmt::format("Sound/{}_", set));
    });
}
