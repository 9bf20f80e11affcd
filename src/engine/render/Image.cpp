#include "engine/render/Image.h"

Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {share(r), share(g), share(b), share(a)};
}

PixelRect PixelRect::Union(PixelRect other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

PixelRect PixelRect::Intersection(PixelRect other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    const PixelRect shared{left, bottom, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - bottom};
    return shared.IsEmpty() ? PixelRect{} : shared;
}

Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Color Image::Sample(Vec2 uv) const {
    if (IsEmpty()) return Colors::kClear;
    const Vec2 point = glm::clamp(uv * Vec2(Size()) - 0.5f, Vec2(0), Vec2(Size() - 1));
    const Vec2Int low(point), high = glm::min(low + 1, Size() - 1);
    const Vec2 t = point - Vec2(low);
    const auto row = [&](int y) { return Lerp(At(low.x, y).ToColor(), At(high.x, y).ToColor(), t.x); };
    return Lerp(row(low.y), row(high.y), t.y);
}

Image Image::Resized(int width, int height) const {
    Image result(width, height);
    if (result.IsEmpty()) return result;
    // Shrinking averages several samples, or fine detail would turn to noise.
    constexpr int kMaxTaps = 4;
    const Vec2Int taps = glm::clamp(Size() / result.Size(), 1, kMaxTaps);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum = Colors::kClear;
            for (int tap = 0; tap < taps.x * taps.y; ++tap) {
                const Vec2 inPixel = (Vec2(tap % taps.x, tap / taps.x) + 0.5f) / Vec2(taps);
                sum = sum + Sample((Vec2(x, y) + inPixel) / Vec2(result.Size()));
            }
            result.At(x, y) = Pixel::From(sum * (1.f / static_cast<float>(taps.x * taps.y)));
        }
    }
    return result;
}

Image Image::Cropped(PixelRect area) const {
    Image result(area.width, area.height);
    result.Paste(*this, -area.x, -area.y);
    return result;
}

void Image::Paste(const Image& source, int x, int y) {
    const PixelRect area = Bounds().Intersection({x, y, source.width_, source.height_});
    for (int row = area.y; row < area.y + area.height; ++row)
        std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
}
