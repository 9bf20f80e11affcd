#include "engine/render/Graphics.h"

#include <epoxy/gl.h>

#include "engine/core/ScopeExit.h"
#include "engine/platform/MemoryLimit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/FrameComposer.h"
#include "engine/text/Font.h"

namespace {

std::unique_ptr<FrameComposer> composer;
std::vector<std::string> requiredShaders;
// The first of them that the composer has not compiled yet.
std::size_t nextRequired = 0;

// Each is only checked, which costs a fraction of making its program and none of the memory that a software renderer
// keeps for one; the program is made as the shader is first needed. The window's first frames check one each, after
// they are drawn, so that the menu shows without waiting for them all, and a whole frame all that are left.
void CompileRequiredShaders(bool all) {
    for (bool first = true; nextRequired < requiredShaders.size() && (all || first); first = false)
        composer->GetPainter().CheckShader(requiredShaders[nextRequired++]);
}

// From the target, or from the window when none, with the colours that are kept multiplied by their alpha divided back.
Image ReadPixels(const Texture* target, Vec2Int size) {
    Image image(size.x, size.y);
    if (!composer) return image;
    composer->GetPainter().Target(target);
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color stored = pixel.ToColor();
        pixel = Pixel::From((stored * (1 / stored.a)).WithAlpha(stored.a));
    }
    return image;
}

} // namespace

void Graphics::Capture(const Texture& target, const Filter& filter, const Camera* camera) {
    if (composer) composer->Capture(target, filter, camera ? camera : Camera::Main().Get());
}

void Graphics::Blit(const Texture& source, const Texture& target, const Material* material) {
    if (!composer) return;
    composer->Blit(source, &target, material, Painter::Mode::Replace);
    composer->Written();
}

Image Graphics::ReadBack(const Texture& target) { return ReadPixels(&target, target.Size()); }

Image Graphics::ReadBackWindow() { return ReadPixels(nullptr, Screen::Size()); }

std::optional<std::string> Graphics::ShaderProblem(const std::string& assetName) {
    if (!composer) return std::nullopt;
    return composer->GetPainter().ShaderProblem(assetName);
}

void Graphics::RequireShaders(std::vector<std::string> assetNames) {
    requiredShaders = std::move(assetNames);
    nextRequired = 0;
}

void Graphics::PrepareShader(const std::string& assetName, std::span<const Material::Uniform> constants) {
    if (composer) composer->GetPainter().CustomProgram(assetName, constants);
}

void Graphics::Start(int depthBits, SideContext side) {
    MemoryLimit::MapLargeBuffersApart();
    composer = std::make_unique<FrameComposer>(depthBits, std::move(side));
    nextRequired = 0;
}

void Graphics::Stop() { composer.reset(); }

std::optional<Vec2Int> Graphics::LargestTarget() {
    if (!composer) return std::nullopt;
    GLint texture = 0;
    GLint buffer = 0;
    std::array<GLint, 2> view{};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &buffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, view.data());
    const int side = std::min(texture, buffer);
    return Vec2Int(std::min(side, view[0]), std::min(side, view[1]));
}

void Graphics::DrawFrame(const Texture* target, bool whole) {
    if (!composer) return;
    if (!whole) {
        composer->GetPainter().Textures().RationUploads();
        Font::RationGlyphs();
    }
    const ScopeExit endRation([] { Font::EndRation(); });
    composer->DrawFrame(target);
    CompileRequiredShaders(whole);
}

Graphics::FrameCheck Graphics::DrawCheckedFrame(const Texture* target, bool compare) {
    if (!composer) return {};
    composer->GetPainter().Textures().RationUploads();
    Font::RationGlyphs();
    const ScopeExit endRation([] { Font::EndRation(); });
    Graphics::FrameCheck check = composer->DrawChecked(target, compare);
    CompileRequiredShaders(false);
    return check;
}

void Graphics::DrawLayer(const Texture& source, const Texture* target) {
    if (!composer) return;
    // A yardstick, which no frame counts among its draw calls.
    Painter& painter = composer->GetPainter();
    const int counted = painter.TakeDrawCalls();
    composer->Blit(source, target, nullptr, Painter::Mode::Overlay);
    painter.TakeDrawCalls();
    painter.CountDrawCalls(counted);
}

void Graphics::Finish() {
    if (composer) glFinish();
}

int Graphics::DrawCalls() { return composer ? composer->DrawCalls() : 0; }

void Graphics::RepaintWhole() {
    if (composer) composer->RepaintWhole();
}

double Graphics::RepaintedShare() { return composer ? composer->RepaintedShare() : 1; }
