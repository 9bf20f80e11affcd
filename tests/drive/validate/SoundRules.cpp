// Every sound decodes, and every sound set has a name of its own and something to play.

#include "drive/validate/Validation.h"
#include "engine/audio/VorbisReader.h"
#include "game/services/definitions/AudioClipSO.h"

namespace {

void CheckSounds(Validation& validation) {
    const auto sets = validation.All<AudioClipSO>();
    validation.RequireUnique(sets, "name", [](const AudioClipSO& set) { return set.name; });
    for (const auto& set : sets) validation.Require(*set, !set->audios.empty(), "audios: is empty");

    for (const std::string& name : AssetIndex::List("", AssetKind::Sound)) {
        validation.Try([&] {
            const VorbisReader reader(*AssetIndex::FindFile(name, AssetKind::Sound));
            if (reader.Length() <= 0) validation.Report(name + ".ogg", "is empty");
        });
    }
}
REGISTER_RULES(CheckSounds);

} // namespace
