#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/assets/AssetIndex.h"
#include "engine/audio/VorbisReader.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

Shared<AudioClip> AudioClip::Load(std::string_view name) {
    static std::map<std::string, Shared<AudioClip>> clipsByFile;
    const auto file = AssetIndex::FindFile(name, AssetKind::Sound);
    if (!file) {
        Log::Error("There is no sound named '{}'.", name);
        return nullptr;
    }
    Shared<AudioClip>& clip = clipsByFile[*file];
    if (!clip) clip = MakeShared<AudioClip>(std::string(name), *file);
    return clip;
}

float AudioClip::Length() const {
    if (!length_) {
        length_ = 0;
        Guarded(name_, [this] { length_ = static_cast<float>(VorbisReader(file_).Length()); });
    }
    return *length_;
}
