#pragma once
// Turns draw lists into draw calls. It owns the textures, shaders and buffers on the graphics card.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextureStore.h"

class Painter {
public:
    // An opaque part of an overlay, in screen pixels, and the overlay command that paints it.
    struct Occluder {
        Rect rect;
        std::size_t command = 0;
    };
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
        Occluder, // writes only the nearest depth, so that the world behind it is not drawn
    };

    Painter(int depthBits, Graphics::SideContext side);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Null is the window.
    void Target(const Texture* target);
    Vec2Int TargetSize() const { return targetSize_; }
    void Clear(Color color);
    // Until set again, clearing and painting reach only this part of the target, in its pixels: the commands that lie
    // wholly outside it are left out, and every batch's own clip is cut to it. None is the whole target.
    void Limit(std::optional<PixelRect> part) { limit_ = part; }
    // Moves the list's texture coordinates into the atlas, so a list can be painted only once.
    void Paint(DrawList& list, Mode mode, const Mat4& projection, const Lighting& lighting) {
        Paint(list, Merge(list, mode, projection), mode, projection, lighting);
    }
    // The first half of painting: writes whatever the list's textures lack into them and merges its commands, moving
    // its texture coordinates into the atlas, so a list can be merged only once. A software renderer finishes all the
    // drawing so far before it writes into a texture that has been drawn from, so a frame merges all its lists first.
    // Commands that lie wholly within one of the `hidden` parts are left out: of the world all, of the overlays those
    // painted before the part.
    Batcher Merge(DrawList& list, Mode mode, const Mat4& projection, std::span<const Occluder> hidden = {});
    // Where the overlays' covers are opaque: what lies wholly within one of them, beneath it, cannot be seen.
    std::vector<Occluder> Occluders(const DrawList& overlays) const;
    // Marks the parts as covered for the world that follows in this target.
    void Occlude(std::span<const Occluder> parts);
    // The draw calls of a merged list, with the projection that it was merged with.
    void Paint(DrawList& list, const Batcher& merged, Mode mode, const Mat4& projection, const Lighting& lighting);
    // Copies the whole picture, unchanged, between targets of one size. Null is the window.
    void Copy(const Texture* from, const Texture* to);

    // None for a shader asset that is missing or does not compile; the game then ends, naming its file, and the frame
    // is drawn without it. With constants, the program compiled with them, unless the asset has had too many sets of
    // them already: then the one that reads them as uniforms.
    const ShaderProgram* CustomProgram(const std::string& assetName, std::span<const Material::Uniform> constants = {});
    // Compiles a shader asset once, and says in one line what is wrong with it, if anything.
    std::optional<std::string> ShaderProblem(const std::string& assetName);
    // Ends the game as CustomProgram would for a shader asset that is missing or whose compiler complains, at a
    // fraction of the cost and the memory of making its program, which is left until it is needed.
    void CheckShader(const std::string& assetName);
    TextureStore& Textures() { return textures_; }
    const TextureStore& Textures() const { return textures_; }
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }
    void CountDrawCalls(int calls) { drawCalls_ += calls; }

private:
    struct Custom {
        std::unique_ptr<ShaderProgram> program;
        std::optional<std::string> problem;
    };
    // Once for each asset and set of constants.
    const Custom& Compile(const std::string& assetName, std::span<const Material::Uniform> constants = {});
    const ShaderProgram& ProgramFor(const BatchKey& key, bool sheen);
    // False when the batch's clip leaves nothing of the limit.
    bool Bind(const BatchKey& key, const ShaderProgram& program) const;

    TextureStore textures_;
    ShaderProgram plain_{ShaderProgram::Surface::Plain};
    ShaderProgram textured_{ShaderProgram::Surface::Textured};
    ShaderProgram sheen_{ShaderProgram::Surface::Sheen};
    ShaderProgram glyphs_{ShaderProgram::Surface::Glyphs};
    // By asset, and within it by its constants as the shader reads them.
    std::map<std::string, std::map<std::string, Custom>> custom_;
    // The assets that have gone past their cap of constant sets, and said so.
    std::set<std::string> overCap_;
    std::shared_ptr<Texture> white_;
    DrawList occluders_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Vec2Int targetSize_{1};
    std::optional<PixelRect> limit_;
    int drawCalls_ = 0;
};
