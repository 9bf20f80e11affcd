// Every shader compiles as the game will compile it, on a real graphics context with no display, and every shader
// that the game needs is there.

#include <filesystem>

#include "drive/validate/Validation.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Graphics.h"
#include "game/effects/Shaders.h"

namespace {

void CheckShaders(Validation& validation) {
    for (const char* name : Shaders::kAll) {
        if (!AssetIndex::Exists(name, AssetKind::Text)) validation.Report(fmt::format("{}.frag", name), "is missing");
    }
    const auto shaders = AssetIndex::List("Shader", AssetKind::Text);
    if (shaders.empty()) return;
    const Offscreen context;
    for (const std::string& name : shaders) {
        const std::string path = *AssetIndex::FindFile(name, AssetKind::Text);
        if (const auto problem = Graphics::ShaderProblem(name))
            validation.Report(std::filesystem::path(path).lexically_relative(AssetIndex::Root()).generic_string(),
                              *problem);
    }
}
REGISTER_RULES(CheckShaders);

} // namespace
