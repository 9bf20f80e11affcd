/*
 * Picks a clip name from the set, by index or at random, and loads it.
 */
#include "game/services/definitions/AudioClipSO.h"

#include "engine/assets/JsonRecord.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

Shared<AudioClip> AudioClipSO::GetRandomAudio() const { return GetAudio(LookRandom().Range(0, Count(audios))); }

Shared<AudioClip> AudioClipSO::GetAudio(int index) const {
    // The index must not be negative. One past the end, such as 0 in an empty set, ends in the
    // error below and null.
    if (index < Count(audios)) return AudioClip::Load(audios[index]);
    Log::Error("{}无对应音效资源", name);
    return nullptr;
}

float AudioClipSO::GetPitch() const { return std::max(pitch, Audio::kMinPitch); }

void AudioClipSO::Fields(JsonRecord& json) {
    json.Assets("audios", audios, AssetKind::Sound);
    json("pitch", pitch);
}
