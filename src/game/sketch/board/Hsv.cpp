/*
 * Converts through a hue circle of six sectors, with red, green and blue two apart.
 */
#include "game/sketch/board/Hsv.h"

#include "engine/core/Math.h"

namespace SketchBoard {
namespace {

// Red, yellow, green, cyan, blue, magenta.
constexpr float kSectors = 6;
constexpr float kRedSector = 0, kGreenSector = 2, kBlueSector = 4;

} // namespace

Hsv Hsv::From(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float range = high - low;
    // Leaves before the division by a range of 0.
    if (range <= 0) return {0, 0, high};
    const float sector = high == color.r   ? kRedSector + (color.g - color.b) / range
                         : high == color.g ? kGreenSector + (color.b - color.r) / range
                                           : kBlueSector + (color.r - color.g) / range;
    // (1, 0, 0.5) has the sector -0.5, which Repeat turns into the hue 0.917.
    return {Repeat(sector / kSectors, 1), range / high, high};
}

// A channel is full within one sector of its own and fades over the next: hue 0.25 is sector 1.5,
// so red is 0.5, green 1 and blue 0.
Color Hsv::ToColor() const {
    const auto channel = [this](float ownSector) {
        const float away = std::abs(std::remainder(hue * kSectors - ownSector, kSectors));
        return value * (1 - saturation * Clamp01(away - 1));
    };
    return {channel(kRedSector), channel(kGreenSector), channel(kBlueSector)};
}

} // namespace SketchBoard
