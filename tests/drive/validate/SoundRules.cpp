// Every sound decodes, and every sound set has something to play at a pitch that can be heard.

#include "drive/validate/Validation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/VorbisReader.h"
#include "game/services/definitions/AudioClipSO.h"

namespace {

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
}
REGISTER_RULES(CheckSounds);

} // namespace
