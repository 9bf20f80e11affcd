// Every picture decodes as the game will decode it when it is first drawn, and every picture that the code loads by
// name is there.

#include <filesystem>

#include "drive/validate/Validation.h"
#include "engine/render/Image.h"

namespace {

struct LoadedPicture {
    std::string_view file;
    std::string_view name;
};
// Listed from the sources at build time.
constexpr LoadedPicture kLoadedPictures[] = {
#include "LoadedPictures.inc"
};

void CheckPictures(Validation& validation) {
    for (const std::string& name : AssetIndex::List("", AssetKind::Picture)) {
        const std::string path = *AssetIndex::FindFile(name, AssetKind::Picture);
        std::string problem;
        if (Image::Load(path, &problem)) continue;
        validation.Report(std::filesystem::path(path).lexically_relative(AssetIndex::Root()).generic_string(), problem);
    }
    for (const auto& [file, name] : kLoadedPictures) {
        if (!AssetIndex::Exists(name, AssetKind::Picture))
            validation.Report(file, fmt::format("loads the missing picture {}", name));
    }
}
REGISTER_RULES(CheckPictures);

} // namespace
