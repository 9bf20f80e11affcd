#pragma once
// A picture in main memory, which it owns: 8-bit RGBA with straight alpha, rows from the bottom.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

// (x, y) is the bottom left pixel.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Union(PixelRect other) const;
    PixelRect Intersection(PixelRect other) const;
    bool operator==(const PixelRect&) const = default;
};

class Image {
public:
    // Anything larger is refused before it is decoded.
    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // PNG or JPEG. None when the data is neither, is damaged or is too large; `problem` then says which.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* problem = nullptr);
    static std::optional<Image> Load(const std::string& path, std::string* problem = nullptr);
    // The size from a picture file's header, without decoding it.
    static std::optional<Vec2Int> PeekSize(const std::string& path);
    // The size that Decode would give the picture, read from its headers as the decoder reads them; none when they
    // cannot be read. Costs next to nothing, so that a caller may refuse a picture before it is decoded.
    static std::optional<Vec2Int> PeekSize(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodePng() const;
    bool SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2Int Size() const { return {width_, height_}; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }
    bool IsEmpty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The position must lie inside.
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    Image Resized(int width, int height) const;
    // Half as wide and high, rounded down but never below 1: each pixel is the mean of four, weighted by their alpha
    // so that clear ones lend no colour. Where all four are opaque it is the renderer's own halving, to the bit.
    Image Halved() const;
    Image Cropped(PixelRect area) const;
    // Overwrites the pixels under `source`; what falls outside is dropped.
    void Paste(const Image& source, int x, int y);

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};
