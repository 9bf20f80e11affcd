/*
 * Paints by rows: Sweep and FloodFill find a stretch of pixels in a row, overwrite it without
 * blending and add it to the rectangle that they return. The caller needs that rectangle to
 * refresh what is shown. Sweep clips to the image, while FloodFill needs a start inside it.
 */
#include "game/sketch/board/Raster.h"

#include <limits>

namespace SketchBoard::Raster {
namespace {

constexpr float kTolerance = 0.02f;
// 0.02 of 255 is 5.1, cut to 5 steps in each channel.
constexpr int kByteTolerance = static_cast<int>(kTolerance * 255);

// The stretch of one row that lies inside a convex shape, gathered from the places where the row meets its outline.
struct RowSpan {
    void Include(float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    }
    void CrossCircle(Vec2 centre, float radius) {
        const float halfSquared = radius * radius - (y - centre.y) * (y - centre.y);
        if (halfSquared < 0) return;
        Include(centre.x - std::sqrt(halfSquared));
        Include(centre.x + std::sqrt(halfSquared));
    }
    void CrossLine(Vec2 a, Vec2 b) {
        // Counts only an edge with one end below the row and one not, so a level edge is left out
        // and the division is never by 0.
        if ((a.y < y) != (b.y < y)) Include(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }

    float y;
    // Starts with left beyond right, so the first Include sets both.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
};

bool IsNear(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= kByteTolerance && std::abs(a.g - b.g) <= kByteTolerance &&
           std::abs(a.b - b.b) <= kByteTolerance && std::abs(a.a - b.a) <= kByteTolerance;
}

} // namespace

// The shape is two circles joined by a band whose long edges lie `side` away from the path. When
// both points are the same, the edges have no length and cross no row, which leaves one circle.
PixelRect Sweep(Image& image, Vec2 from, Vec2 to, float radius, Pixel paint) {
    const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * radius;
    const int bottom = std::max(FloorToInt(std::min(from.y, to.y) - radius), 0);
    const int top = std::min(CeilToInt(std::max(from.y, to.y) + radius), image.Height());
    PixelRect touched;
    for (int y = bottom; y < top; ++y) {
        RowSpan span{static_cast<float>(y) + 0.5f};
        span.CrossCircle(from, radius);
        span.CrossCircle(to, radius);
        span.CrossLine(from + side, to + side);
        span.CrossLine(from - side, to - side);
        // A pixel is painted when its centre is in the span: 3.2 to 6.4 takes pixels 3 to 5, with
        // centres 3.5 to 5.5.
        const int begin = std::max(CeilToInt(span.left - 0.5f), 0);
        const int last = std::min(FloorToInt(span.right - 0.5f), image.Width() - 1);
        if (begin > last) continue;
        std::fill_n(&image.At(begin, y), last - begin + 1, paint);
        touched = touched.Union({begin, y, last - begin + 1, 1});
    }
    return touched;
}

bool AreColorsSimilar(Color a, Color b) {
    const Color gap = a - b;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= kTolerance;
}

PixelRect FloodFill(Image& image, Vec2Int start, Pixel paint) {
    const int width = image.Width();
    // A copy, since the pixel at `start` is itself repainted.
    const Pixel target = image.At(start.x, start.y);
    // Rounded to bytes, the paint may itself be like the target, so its colour cannot mark a pixel as done.
    std::vector<std::uint8_t> visitedMask(image.Pixels().size());
    std::uint8_t* const visited = visitedMask.data();
    Pixel* const pixels = image.Pixels().data();
    const auto isOpen = [=](int index) { return !visited[index] && IsNear(pixels[index], target); };

    PixelRect touched;
    for (std::vector<Vec2Int> seeds{start}; !seeds.empty();) {
        const Vec2Int seed = seeds.back();
        seeds.pop_back();
        const int row = seed.y * width;
        // A run filled since this seed was stored may already have covered it.
        if (!isOpen(row + seed.x)) continue;
        int begin = seed.x, end = seed.x + 1;
        while (begin > 0 && isOpen(row + begin - 1)) --begin;
        while (end < width && isOpen(row + end)) ++end;
        std::fill(pixels + row + begin, pixels + row + end, paint);
        std::fill(visited + row + begin, visited + row + end, 1);
        touched = touched.Union({begin, seed.y, end - begin, 1});

        for (const int y : {seed.y - 1, seed.y + 1}) {
            if (!image.Contains(begin, y)) continue;
            bool inRun = false;
            for (int x = begin; x < end; ++x) {
                const bool open = isOpen(y * width + x);
                // One seed is enough for each run, as the run is widened both ways when its turn
                // comes. Open, open, closed, open gives two seeds.
                if (open && !inRun) seeds.emplace_back(x, y);
                inRun = open;
            }
        }
    }
    return touched;
}

Image FitInto(const Image& picture, Vec2Int size) {
    // 1000 by 1000 into 1800 by 1200 takes the smaller scale, 1.2, and becomes 1200 by 1200 with
    // 300 clear columns on each side.
    const double scale =
        std::min(static_cast<double>(size.x) / picture.Width(), static_cast<double>(size.y) / picture.Height());
    const Vec2Int fitted(std::max(1, RoundToInt(picture.Width() * scale)),
                         std::max(1, RoundToInt(picture.Height() * scale)));
    const Vec2Int offset = (size - fitted) / 2;
    Image result(size.x, size.y);
    if (fitted == picture.Size()) {
        result.Paste(picture, offset.x, offset.y);
    } else {
        result.Paste(picture.Resized(fitted.x, fitted.y), offset.x, offset.y);
    }
    return result;
}

} // namespace SketchBoard::Raster
