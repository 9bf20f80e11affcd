#pragma once
// Vectors, rotations and the small numeric helpers. Space is left-handed: x right, y up, z away from the viewer.
// Angles are in degrees.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Quat LerpUnclamped(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two ends, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Halves go to the even neighbour. All three saturate at the limits of int.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Wraps into [0, length).
float Repeat(float value, float length);
// Wraps into [-180, 180).
float SignedAngle(float degrees);
// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
// Smooth gradient noise from 0 to 1.
float Noise(float x, float y);

// Follows `target` like a critically damped spring that settles in about `smoothTime`.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * rate) * deltaTime;
    velocity = (velocity - drift * rate) * decay;
    return target + (offset + drift) * decay;
}

// Turns about z, then x, then y. A positive x looks down; a positive y turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation whose z axis points along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
