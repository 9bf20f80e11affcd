#include "engine/physics/Collider.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace {

// Bit for bit, so that a kept answer is always the one that these very inputs give; a plain loop, which the compiler
// unrolls, is much cheaper than a call to memcmp for these few words. The inputs are vectors and matrices of floats.
template <class T>
bool SameBits(const T& kept, const T& now) {
    static_assert(sizeof(T) % sizeof(float) == 0 && std::is_standard_layout_v<T>);
    constexpr std::size_t kFloats = sizeof(T) / sizeof(float);
    const auto* a = reinterpret_cast<const float*>(&kept);
    const auto* b = reinterpret_cast<const float*>(&now);
    std::uint32_t differs = 0;
    for (std::size_t i = 0; i < kFloats; ++i)
        differs |= std::bit_cast<std::uint32_t>(a[i]) ^ std::bit_cast<std::uint32_t>(b[i]);
    return differs == 0;
}

} // namespace

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Mat4& world = Object()->WorldMatrix();
    const bool moved = !memo_.known || !SameBits(memo_.inputs.world, world);
    if (!moved && SameBits(memo_.inputs.ray, ray) && SameBits(memo_.inputs.size, size) &&
        SameBits(memo_.inputs.center, center))
        return memo_.distance;
    if (moved) {
        const glm::mat3 axes(world);
        memo_.flat = glm::determinant(axes) == 0;
        memo_.toLocal = memo_.flat ? glm::mat3(0) : glm::inverse(axes);
    }
    memo_.inputs = {world, ray, size, center};
    memo_.distance = Trace(ray, world);
    memo_.known = true;
    return memo_.distance;
}

// The ray enters the box where it has entered the slabs of all three axes; it misses as soon as it leaves one of them
// before entering another, or behind its start.
std::optional<float> Collider::Trace(const Ray& ray, const Mat4& world) const {
    if (memo_.flat) return std::nullopt;
    const glm::mat3& toLocal = memo_.toLocal;
    const Vec3 offset = ray.origin - Vec3(world[3]);
    float enter = -1;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // One row of toLocal * offset - center and of toLocal * direction, summed in the same order.
        const float origin =
            toLocal[0][axis] * offset.x + toLocal[1][axis] * offset.y + toLocal[2][axis] * offset.z - center[axis];
        const float direction = toLocal[0][axis] * ray.direction.x + toLocal[1][axis] * ray.direction.y +
                                toLocal[2][axis] * ray.direction.z;
        const float half = std::abs(size[axis]) / 2;
        if (direction == 0) {
            if (std::abs(origin) > half) return std::nullopt;
            continue;
        }
        const float low = (-half - origin) / direction;
        const float high = (half - origin) / direction;
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
        if (leave < 0 || enter > leave) return std::nullopt;
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

void Collider::OnEnable() { Physics::colliders_.push_back(this); }
void Collider::OnDisable() { std::erase(Physics::colliders_, this); }
