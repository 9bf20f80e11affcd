// Every sound decodes, every sound set has something to play at a pitch that can be heard, and every set or clip that
// the code plays by name is there.

#include "drive/validate/Validation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/VorbisReader.h"
#include "game/services/definitions/AudioClipSO.h"

namespace {

struct PlayedSound {
    std::string_view file;
    std::string_view name;
    // A clip by its path rather than a set.
    bool isClip;
};
// Listed from the sources at build time.
constexpr PlayedSound kPlayedSounds[] = {
#include "PlayedSounds.inc"
};

void CheckSounds(Validation& validation) {
    for (const auto& set : validation.All<AudioClipSO>()) {
        validation.Require(*set, !set->audios.empty(), "audios: is empty");
        validation.Require(*set, set->pitch >= Audio::kMinPitch, "pitch: must be at least {}", Audio::kMinPitch);
    }

    for (const std::string& name : AssetIndex::List("", AssetKind::Sound)) {
        validation.Try([&] {
            const VorbisReader reader(*AssetIndex::FindFile(name, AssetKind::Sound));
            if (reader.Length() <= 0) validation.Report(name + ".ogg", "is empty");
        });
    }

    for (const auto& [file, name, isClip] : kPlayedSounds) {
        const std::string asset(name);
        if (isClip) {
            if (!AssetIndex::Exists(asset, AssetKind::Sound))
                validation.Report(file, "plays the missing clip " + asset);
        } else if (!Definitions::Locate(AudioClipSO::kFolder, asset)) {
            validation.Report(file, "plays the missing sound set " + asset);
        }
    }
}
REGISTER_RULES(CheckSounds);

} // namespace
