#pragma once
// Owns the textures' copies on the graphics card, with premultiplied alpha. Small shipped pictures share one atlas so
// that they can share draw calls; a copy that has long gone unused is dropped and made again when needed.

#include <bitset>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/PageMaker.h"
#include "engine/render/gl/PictureDecoder.h"

class TextureStore {
public:
    struct Placement {
        unsigned handle = 0;
        Vec2Int size{1}; // of the whole GL texture
        Rect uv{0, 0, 1, 1};
    };

    TextureStore(int depthBits, Graphics::SideContext side);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Uploads whatever is missing or changed. `alone` keeps it out of the atlas, for repeating and custom shaders.
    Placement Place(const Texture& texture, bool alone);
    unsigned Framebuffer(const Texture& target);
    // Whether that part of a shipped picture that has been placed is opaque throughout; none is plain white.
    bool IsOpaque(const Texture* texture, Rect uv) const;
    // For the rest of this frame, small pictures are decoded on another thread and left blank until they are ready, and
    // those that would take long to upload wait for a later frame.
    void RationUploads() { secondsLeft_ = kDecodeSecondsPerFrame; }
    // Counts the writes into textures and the textures let go, so that a picture drawn from them can tell that it is
    // still the same.
    std::uint64_t Writes() const { return writes_; }
    void EndFrame();

private:
    static constexpr double kDecodeSecondsPerFrame = 0.004;
    static constexpr int kOpacityCells = 32;
    static constexpr std::size_t kOpacityCellCount = std::size_t{kOpacityCells} * kOpacityCells;
    using OpacityCells = std::bitset<kOpacityCellCount>;

    // Of the picture that lies at `origin` in the image.
    static OpacityCells OpaqueCells(const Image& image, Vec2Int origin, Vec2Int size);

    struct Entry {
        Ref<const Texture> texture;
        std::optional<AtlasPacker::Lease> lease;
        unsigned handle = 0;
        unsigned framebuffer = 0;
        unsigned depth = 0;
        std::int64_t lastUsed = 0;
        // The atlas cell's levels, decoded on the other thread and not yet written.
        std::optional<std::vector<Image>> decoded;
        // A bit for each of the parts of a shipped picture, set where it is opaque throughout.
        OpacityCells opaqueCells;
        // A distance field's texture holds its lowest rows only, past the highest that a glyph has reached.
        int rows = 0;
    };

    Entry& EntryOf(const Texture& texture);
    bool MustWait(const Texture& texture, Entry& entry);
    bool KeepInAtlas(const Texture& texture, Entry& entry);
    void Upload(const Texture& texture, Entry& entry);
    void UploadDistances(const Texture& texture, Entry& entry);
    void Release(Entry& entry);

    std::unordered_map<const Texture*, Entry> entries_;
    AtlasPacker packer_;
    unsigned depthFormat_;
    std::vector<unsigned> pages_;
    // Of the texture that holds the first page, which the packer may have grown since.
    int firstPageHeight_ = 0;
    // Pages given up in this frame, deleted at its end.
    std::vector<unsigned> retired_;
    std::int64_t frame_ = 0;
    std::uint64_t writes_ = 0;
    // None while uploads are not rationed.
    std::optional<double> secondsLeft_;
    Shared<Texture> blank_;
    PictureDecoder decoder_;
    // The next page is made while the one before it fills.
    PageMaker pageMaker_;
};
