#pragma once
// Turns a smoothly rasterised shape into distances from its outline, which stay sharp when magnified.

#include <cstdint>
#include <span>
#include <vector>

// One byte a texel in and out. The result is 128 on the outline and falls to 0 at `spread` texels outside it.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height, int spread);
