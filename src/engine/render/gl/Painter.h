#pragma once
// Turns draw lists into draw calls. It owns the textures, shaders and buffers on the graphics card.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextureStore.h"

class Painter {
public:
    struct Lighting {
        Vec4 ambient{1};
        std::array<Vec4, ShaderProgram::kMaxLights> places{};
        std::array<Vec4, ShaderProgram::kMaxLights> colors{};
    };
    enum class Mode {
        Solid,    // writes depth
        Backdrop, // fills what the solids left
        Blended,  // behind solids it is hidden
        Overlay,
        Replace,
    };

    Painter(int depthBits, Graphics::SideContext side);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Null is the window.
    void Target(const Texture* target);
    Vec2Int TargetSize() const { return targetSize_; }
    void Clear(Color color);
    // Moves the list's texture coordinates into the atlas, so a list can be painted only once.
    void Paint(DrawList& list, Mode mode, const Mat4& projection, const Lighting& lighting) {
        Paint(list, Merge(list, mode, projection), mode, projection, lighting);
    }
    // The first half of painting: writes whatever the list's textures lack into them and merges its commands, moving
    // its texture coordinates into the atlas, so a list can be merged only once. A software renderer finishes all the
    // drawing so far before it writes into a texture that has been drawn from, so a frame merges all its lists first.
    Batcher Merge(DrawList& list, Mode mode, const Mat4& projection);
    // The draw calls of a merged list, with the projection that it was merged with.
    void Paint(DrawList& list, const Batcher& merged, Mode mode, const Mat4& projection, const Lighting& lighting);

    // None for a shader asset that is missing or does not compile; the game then ends, naming its file, and the frame
    // is drawn without it.
    const ShaderProgram* CustomProgram(const std::string& assetName);
    // Compiles a shader asset once, and says in one line what is wrong with it, if anything.
    std::optional<std::string> ShaderProblem(const std::string& assetName);
    TextureStore& Textures() { return textures_; }
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }
    void CountDrawCalls(int calls) { drawCalls_ += calls; }

private:
    struct Custom {
        std::unique_ptr<ShaderProgram> program;
        std::optional<std::string> problem;
    };
    // Once for each asset.
    const Custom& Compile(const std::string& assetName);
    const ShaderProgram& ProgramFor(const BatchKey& key, bool sheen);
    void Bind(const BatchKey& key, const ShaderProgram& program) const;

    TextureStore textures_;
    ShaderProgram plain_{ShaderProgram::Surface::Plain};
    ShaderProgram textured_{ShaderProgram::Surface::Textured};
    ShaderProgram sheen_{ShaderProgram::Surface::Sheen};
    ShaderProgram glyphs_{ShaderProgram::Surface::Glyphs};
    std::map<std::string, Custom> custom_;
    std::shared_ptr<Texture> white_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Vec2Int targetSize_{1};
    int drawCalls_ = 0;
};
