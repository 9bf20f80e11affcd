#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFar = 1e6f;

// Replaces each value with the least of (another value + the squared way to it), along every row and then every
// column. Nothing beyond `reach` matters, which keeps it fast.
void SpreadSquaredDistances(std::vector<float>& field, int width, int height, int reach) {
    std::vector<float> line(static_cast<std::size_t>(std::max(width, height)));
    const auto sweep = [reach, before = line.data()](float* values, int count, std::ptrdiff_t stride) {
        for (int i = 0; i < count; ++i) before[i] = values[i * stride];
        for (int i = 0; i < count; ++i) {
            float best = before[i];
            for (int step = 1; step <= reach; ++step) {
                const auto way = static_cast<float>(step * step);
                if (way >= best) break;
                if (i >= step && before[i - step] + way < best) best = before[i - step] + way;
                if (i + step < count && before[i + step] + way < best) best = before[i + step] + way;
            }
            values[i * stride] = best;
        }
    };
    for (std::ptrdiff_t y = 0; y < height; ++y) sweep(field.data() + y * width, width, 1);
    for (int x = 0; x < width; ++x) sweep(field.data() + x, height, width);
}

} // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height, int spread) {
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // A partly covered texel tells how far its centre is from the outline.
        const float depth = static_cast<float>(coverage[i]) / 255 - 0.5f;
        toInside[i] = coverage[i] == 0 ? kFar : depth < 0 ? depth * depth : 0;
        toOutside[i] = coverage[i] == 255 ? kFar : depth > 0 ? depth * depth : 0;
    }
    SpreadSquaredDistances(toInside, width, height, spread);
    SpreadSquaredDistances(toOutside, width, height, spread);

    std::vector<std::uint8_t> field(coverage.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const float depth = (std::sqrt(toOutside[i]) - std::sqrt(toInside[i])) / static_cast<float>(spread);
        field[i] = static_cast<std::uint8_t>(std::clamp(128 + depth * 128, 0.f, 255.f));
    }
    return field;
}
