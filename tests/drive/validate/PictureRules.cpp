// Every picture decodes as the game will decode it when it is first drawn.

#include <filesystem>

#include "drive/validate/Validation.h"
#include "engine/render/Image.h"

namespace {

void CheckPictures(Validation& validation) {
    for (const std::string& name : AssetIndex::List("", AssetKind::Picture)) {
        const std::string path = *AssetIndex::FindFile(name, AssetKind::Picture);
        std::string problem;
        if (Image::Load(path, &problem)) continue;
        validation.Report(std::filesystem::path(path).lexically_relative(AssetIndex::Root()).generic_string(), problem);
    }
}
REGISTER_RULES(CheckPictures);

} // namespace
