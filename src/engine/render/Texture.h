#pragma once
// A picture that can be drawn, shared by all who show it. It holds nothing of the graphics card: the renderer uploads
// it when it is first drawn, so a headless game decodes no pixels.

#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Tracked.h"
#include "engine/render/Image.h"

class Texture final : public Tracked {
public:
    enum class Kind { File, Pixels, DistanceField, Target };

    // A shipped picture by asset name; one texture per name. One that is missing or damaged, found now or when it
    // is first decoded, ends the game (Application::Fail) and gives a blank stand-in.
    static Shared<Texture> Load(const std::string& assetName);
    // Owns the image, which Update may change later.
    static Shared<Texture> FromImage(Image image);
    // A PNG or JPEG file's picture, decoded once for all who ask with the same bytes and bound for as long as any of
    // them holds it, and so never to be changed; it is known by the digest of the bytes, which it keeps no copy of.
    // One larger than `largest` is halved until it fits, as the renderer halves a picture for its smaller levels, and
    // the renderer then makes as many fewer levels of it: drawn no larger than its halved size, it looks just as the
    // whole picture would, at a quarter of the cost for each halving. None when it cannot be decoded.
    static Shared<Texture> FromFile(std::span<const std::uint8_t> bytes, Vec2Int largest,
                                    std::string* problem = nullptr);
    // One byte a texel, 128 on the outline and more inside, for DrawList::Glyphs. It starts as all zeros.
    static Shared<Texture> CreateDistanceField(int width, int height);
    // Something to draw into with Graphics::Capture and Graphics::Blit.
    static Shared<Texture> CreateTarget(int width, int height);

    Texture(Kind kind, Vec2Int size) : kind_(kind), size_(size) {}

    Kind GetKind() const { return kind_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Vec2Int Size() const { return size_; }
    // How many times FromFile halved the file's picture to make this one.
    int Halvings() const { return halvings_; }

    // Copies that area from an image of this texture's size. Only for FromImage.
    void Update(const Image& source, PixelRect area);
    void Update(const Image& source) { Update(source, source.Bounds()); }
    // Writes `area.width * area.height` bytes, rows from the bottom. Only for CreateDistanceField.
    void UpdateDistances(PixelRect area, std::span<const std::uint8_t> distances);
    // How many rows from the bottom the distances written so far reach.
    int ReachedRows() const { return reachedRows_; }

    // The file of a shipped picture; empty for the other kinds.
    const std::string& Path() const { return path_; }
    // A copy of the pixels; a file is decoded for it. Blank for a target: use Graphics::ReadBack.
    Image ToImage() const;
    // Starts decoding a file's pixels on a thread of its own, for a picture that the first frame is sure to show, while
    // the main thread is busy opening the window; the next ToImage takes them, waiting if they are not ready yet. Only
    // the window asks: a headless game decodes no pixels. Both calls are for the main thread.
    void DecodeAhead();

    // For the renderer.
    const Image& OwnedImage() const { return image_; }
    std::span<const std::uint8_t> Distances() const {
        return {distances_.get(), distances_ ? static_cast<std::size_t>(size_.x) * size_.y : 0};
    }
    PixelRect TakeChangedArea() const { return std::exchange(changed_, {}); }

private:
    Kind kind_;
    Vec2Int size_;
    int halvings_ = 0;
    std::string path_;
    Image image_;
    // Once taken, the pixels are let go: the renderer keeps its own copy.
    mutable std::future<std::optional<Image>> ahead_;
    struct FreeBytes {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };
    // From calloc: a block this large comes straight from the system, already zero, so only the rows that glyphs
    // have reached take memory.
    std::unique_ptr<std::uint8_t[], FreeBytes> distances_;
    mutable PixelRect changed_;
    int reachedRows_ = 0;
};
