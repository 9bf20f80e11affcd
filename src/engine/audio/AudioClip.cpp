/*
 * Keeps one shared clip for each sound file and learns its length on first need, whether that
 * comes from Length or from a caller of Open.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/assets/AssetIndex.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

Shared<AudioClip> AudioClip::Load(std::string_view name) {
    static std::map<std::string, Shared<AudioClip>> clipsByFile;
    const auto file = AssetIndex::FindFile(name, AssetKind::Sound);
    if (!file) {
        Log::Error("There is no sound named '{}'.", name);
        return nullptr;
    }
    // The key is the file found, so two names leading to one file share a clip, which keeps the
    // name first asked for.
    Shared<AudioClip>& clip = clipsByFile[*file];
    if (!clip) clip = MakeShared<AudioClip>(std::string(name), *file);
    return clip;
}

float AudioClip::Length() const {
    if (!length_) Guarded(name_, [this] { Open(); });
    return length_.value_or(0);
}

VorbisReader AudioClip::Open() const {
    const bool measured = IsMeasured();
    // A file that cannot be read is not tried again for its length.
    if (!measured) length_ = 0;
    VorbisReader reader(file_);
    if (!measured) length_ = static_cast<float>(reader.Length());
    return reader;
}
