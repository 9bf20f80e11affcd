/*
 * Implements rounding, wrapping, noise and rotations as functions without shared state. Several
 * build on each other: the angle functions wrap through Repeat(), and LookRotation() relies on
 * Normalized() returning exact zero to notice a direction it cannot use.
 */
#include "engine/core/Math.h"

#include <cstdint>
#include <limits>

namespace {

constexpr float kTiny = 1e-6f;

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside int's range is undefined, so the clamp comes first. NaN would pass
    // through the clamp and needs its own answer.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

// Hashes the cell to a unit gradient and returns its dot product with `offset`. Cells that share a
// corner get the same gradient there, which keeps Noise() continuous across their borders.
float Slope(int cellX, int cellY, Vec2 offset) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(cellX) * 0x9e3779b1U ^ static_cast<std::uint32_t>(cellY) * 0x85ebca77U;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6dU;
    const float angle = static_cast<float>(hash >> 16) / 65536 * 2 * kPi;
    return std::cos(angle) * offset.x + std::sin(angle) * offset.y;
}

} // namespace

int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }

int FloorToInt(double value) { return Saturate(std::floor(value)); }

int CeilToInt(double value) { return Saturate(std::ceil(value)); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 with length 360 wraps to 360, which becomes 0.
    // NaN, as from a zero length, fails the test too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// For example, 270 becomes 450, wraps to 90 and returns -90.
float SignedAngle(float degrees) { return Repeat(degrees + 180, 360) - 180; }

Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

float Noise(float x, float y) {
    const int cellX = FloorToInt(x);
    const int cellY = FloorToInt(y);
    const Vec2 inside = glm::fract(Vec2(x, y));
    const Vec2 blend = glm::smoothstep(0.f, 1.f, inside);
    const auto corner = [&](int dx, int dy) { return Slope(cellX + dx, cellY + dy, inside - Vec2(dx, dy)); };
    const float value =
        Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
    // With unit gradients the blend stays within about ±0.707; dividing by the root of 2 makes
    // that ±0.5. At whole coordinates the result is 0.5.
    return Clamp01(0.5f + value / std::numbers::sqrt2_v<float>);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first. ToEuler() undoes exactly this order, so the two must change
    // together.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // right.y and up.y are the sine and cosine of z, both scaled by the cosine of x, so their
    // ratio gives z until that scale nears zero.
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    constexpr float kVertical = 1e-3f;
    if (level < kVertical) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const Vec3 degrees = glm::degrees(radians);
    // atan2 gives negative angles as well: -90 becomes 270.
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // An `up` parallel to `forward` leaves no cross product. Another axis steps in, chosen so that
    // it cannot be parallel as well: z for a steep view, y for one mostly along z.
    if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.z) < 0.5f ? kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}
