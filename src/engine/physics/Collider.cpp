#include "engine/physics/Collider.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Inputs inputs{Object()->WorldMatrix(), ray, size, center};
    static_assert(sizeof(Inputs) == sizeof(Mat4) + sizeof(Ray) + 2 * sizeof(Vec3), "compared byte for byte");
    // Compared bit for bit, so that a kept answer is always the one that these inputs give.
    const bool moved = !memo_.known || std::memcmp(&memo_.inputs.world, &inputs.world, sizeof(Mat4)) != 0;
    constexpr std::size_t kRest = sizeof(Inputs) - offsetof(Inputs, ray);
    if (!moved && std::memcmp(&memo_.inputs.ray, &inputs.ray, kRest) == 0) return memo_.distance;
    if (moved) {
        const glm::mat3 axes(inputs.world);
        memo_.flat = glm::determinant(axes) == 0;
        memo_.toLocal = memo_.flat ? glm::mat3(0) : glm::inverse(axes);
    }
    memo_.inputs = inputs;
    memo_.distance = Trace(ray, inputs.world);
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
