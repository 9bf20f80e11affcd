#pragma once
// One sound asset. Clips are shared, stay loaded, and touch their file only when first asked for something.

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/VorbisReader.h"
#include "engine/core/Tracked.h"

class AudioClip {
public:
    // By full name, such as "Music/Map". A missing asset is a logged error and gives none.
    static Shared<AudioClip> Load(std::string_view name);

    AudioClip(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    // In seconds. A file that does not decode is a logged error and has length 0.
    float Length() const;
    // Whether the file has been looked at for its length.
    bool IsMeasured() const { return length_.has_value(); }
    // The file opened to be decoded, whose length is then known too, so that playing a clip reads it once. Throws
    // AssetError as VorbisReader does, and the clip then has length 0.
    VorbisReader Open() const;

private:
    std::string name_;
    std::string file_;
    mutable std::optional<float> length_;
};
