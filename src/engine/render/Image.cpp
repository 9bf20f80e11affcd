/*
 * Converts, resamples, crops and pastes pictures of 8-bit pixels, and does the rectangle
 * arithmetic that pasting clips with. Resizing weighs old pixels with a tent filter, one axis
 * after the other, in floating point; halving averages blocks of four in whole numbers. Both
 * multiply colours by alpha before summing and divide it out afterwards. Cropping is a paste into
 * a new, clear picture.
 */
#include "engine/render/Image.h"

#include <array>

namespace {

struct Tap {
    int index;
    float weight;
};

// The old pixels that make up each new one along an axis. The tent widens when shrinking, or fine detail would turn
// to noise.
std::vector<std::vector<Tap>> TapsAlong(int oldCount, int newCount) {
    const float scale = static_cast<float>(oldCount) / static_cast<float>(newCount);
    const float reach = std::max(scale, 1.f);
    std::vector<std::vector<Tap>> all(newCount);
    for (int i = 0; i < newCount; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        float total = 0;
        for (int at = CeilToInt(centre - reach); at <= FloorToInt(centre + reach); ++at) {
            const float weight = reach - std::abs(static_cast<float>(at) - centre);
            // Taps beyond an edge fall on the edge pixel, which may thus be listed twice.
            all[i].push_back({std::clamp(at, 0, oldCount - 1), weight});
            total += weight;
        }
        for (Tap& tap : all[i]) tap.weight /= total;
    }
    return all;
}

// A sum of pixels, each weighted by its alpha too, so that transparent ones leave no dark fringe.
struct Blend {
    void Add(const Blend& other, float weight) {
        r += other.r * weight;
        g += other.g * weight;
        b += other.b * weight;
        a += other.a * weight;
    }
    void Add(Pixel pixel, float weight) {
        Add(Blend{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b), 1},
            weight * static_cast<float>(pixel.a));
    }
    Pixel ToPixel() const {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)); };
        // Without any alpha there is no colour to recover, and the division would be by zero.
        return a > 0 ? Pixel{byte(r / a), byte(g / a), byte(b / a), byte(a)} : Pixel{};
    }

    float r = 0, g = 0, b = 0, a = 0;
};

} // namespace

Pixel Pixel::From(Color color) {
    // Rounds to the nearest step: 0.5 becomes 127.5, then 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {share(r), share(g), share(b), share(a)};
}

PixelRect PixelRect::Union(PixelRect other) const {
    // An empty rectangle must not stretch the union to its corner.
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
    // Rectangles that lie apart give a negative width or height here; all of them become the same
    // zero rectangle.
    return shared.IsEmpty() ? PixelRect{} : shared;
}

Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Image Image::Resized(int width, int height) const {
    Image result(width, height);
    // Also keeps a zero count out of the divisions in TapsAlong.
    if (IsEmpty() || result.IsEmpty()) return result;
    const auto columns = TapsAlong(width_, width), rows = TapsAlong(height_, height);
    // Holds one new row at the old width: the row taps are summed into it, then the column taps
    // read from it. Its sums stay unrounded until ToPixel.
    std::vector<Blend> line(width_);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(line, Blend{});
        for (const Tap& tap : rows[y]) {
            const Pixel* source = &At(0, tap.index);
            for (Blend& blend : line) blend.Add(*source++, tap.weight);
        }
        for (int x = 0; x < width; ++x) {
            Blend blend;
            for (const Tap& tap : columns[x]) blend.Add(line[tap.index], tap.weight);
            result.At(x, y) = blend.ToPixel();
        }
    }
    return result;
}

Image Image::Halved() const {
    if (IsEmpty()) return {};
    Image half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
    // A single column or row is paired with itself. Otherwise an odd last one is left out: a width
    // of 5 gives 2, from columns 0 to 3.
    const int right = width_ > 1 ? 1 : 0;
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* low = &At(0, 2 * y);
        const Pixel* high = &At(0, std::min(2 * y + 1, height_ - 1));
        Pixel* out = &half.At(0, y);
        for (int left = half.width_; left > 0; --left, low += 2, high += 2) {
            const std::array quad{low[0], low[right], high[0], high[right]};
            int alpha = 0;
            for (const Pixel& pixel : quad) alpha += pixel.a;
            if (alpha == 0) {
                *out++ = {};
                continue;
            }
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                int sum = 0;
                for (const Pixel& pixel : quad) sum += pixel.*channel * pixel.a;
                // Adding half the divisor rounds to nearest. For four opaque pixels this equals
                // (sum of channels + 2) / 4.
                return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), static_cast<std::uint8_t>((alpha + 2) / 4)};
        }
    }
    return half;
}

Image Image::Cropped(PixelRect area) const {
    // Parts of the area outside this picture stay clear.
    Image result(area.width, area.height);
    result.Paste(*this, -area.x, -area.y);
    return result;
}

void Image::Paste(const Image& source, int x, int y) {
    // Clipping first keeps both At calls inside their pictures. A source 4 wide pasted at x = -1
    // gives area.x = 0 and a width of 3, read from source column 1; with no overlap the loop
    // doesn't run.
    const PixelRect area = Bounds().Intersection({x, y, source.width_, source.height_});
    for (int row = area.y; row < area.y + area.height; ++row)
        std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
}
