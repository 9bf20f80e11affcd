#pragma once
// Ray casts against the enabled colliders. Rays are how the game sees the pointer, so while a modal window is open
// they hit nothing.

#include <limits>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneObject.h"

// Tests false for a miss.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Vec3 point{0};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The nearest hit; of two as near, the collider enabled first.
    static RaycastHit Raycast(const Ray& ray, LayerMask mask = LayerMask::All(), float maxDistance = kUnlimited);
    // The same among the colliders that pass the test.
    template <class Test>
    static RaycastHit Raycast(const Ray& ray, LayerMask mask, float maxDistance, Test passes);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask mask = LayerMask::All(),
                                              float maxDistance = kUnlimited);
    // From the main camera through a window pixel, or through the pointer. A miss when there is no camera.
    static RaycastHit RaycastScreen(Vec2 point, LayerMask mask, float maxDistance = kUnlimited);
    static RaycastHit RaycastPointer(LayerMask mask, float maxDistance = kUnlimited);

    static bool IsBlocked() { return blockers_ > 0; }
    static const std::vector<Collider*>& Colliders() { return colliders_; }

private:
    friend class Collider;
    friend class ModalBlocker;

    static inline std::vector<Collider*> colliders_;
    static inline int blockers_ = 0;
};

template <class Test>
RaycastHit Physics::Raycast(const Ray& ray, LayerMask mask, float maxDistance, Test passes) {
    RaycastHit nearest;
    if (IsBlocked()) return nearest;
    for (Collider* collider : colliders_) {
        const Ref<SceneObject>& object = collider->Object();
        if (!mask.Has(object->layer) || !passes(*collider)) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (!distance || !(*distance <= maxDistance) || (nearest && *distance >= nearest.distance)) continue;
        nearest = {collider, object, Vec3(0), *distance};
    }
    if (nearest) nearest.point = ray.At(nearest.distance);
    return nearest;
}
