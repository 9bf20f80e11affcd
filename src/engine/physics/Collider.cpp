#include "engine/physics/Collider.h"

#include <limits>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Mat4& world = Object()->WorldMatrix();
    const glm::mat3 axes(world);
    if (glm::determinant(axes) == 0) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (ray.origin - Vec3(world[3])) - center;
    const Vec3 direction = toLocal * ray.direction;

    float enter = -1;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

Vec3 Collider::WorldExtent() const {
    Vec3 extent(0);
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(Object()->WorldMatrix()[axis]) * size[axis]);
    return extent / 2.f;
}

Vec3 Collider::BoundsMin() const { return Object()->TransformPoint(center) - WorldExtent(); }
Vec3 Collider::BoundsMax() const { return Object()->TransformPoint(center) + WorldExtent(); }

void Collider::OnEnable() { Physics::colliders_.push_back(this); }
void Collider::OnDisable() { std::erase(Physics::colliders_, this); }
