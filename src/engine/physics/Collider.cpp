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

void Collider::OnEnable() { Physics::colliders_.push_back(this); }
void Collider::OnDisable() { std::erase(Physics::colliders_, this); }
