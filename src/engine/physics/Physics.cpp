/*
 * Casts rays at the enabled colliders. A pointer cast becomes a screen cast, then a world ray from
 * the main camera, and ends in the template Raycast; RaycastAll walks the colliders itself, so its
 * blocking, layer and distance checks must match the template's.
 */
#include "engine/physics/Physics.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

RaycastHit Physics::Raycast(const Ray& ray, LayerMask mask, float maxDistance) {
    return Raycast(ray, mask, maxDistance, [](const Collider&) { return true; });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, LayerMask mask, float maxDistance) {
    std::vector<RaycastHit> hits;
    if (IsBlocked()) return hits;
    for (Collider* collider : colliders_) {
        if (!mask.Has(collider->Object()->layer)) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance)
            hits.push_back({collider, collider->Object(), ray.At(*distance), *distance});
    }
    // Stable, so hits at equal distance stay in the order their colliders were enabled, as Raycast
    // prefers.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

RaycastHit Physics::RaycastScreen(Vec2 point, LayerMask mask, float maxDistance) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Raycast(camera->ScreenPointToRay(point), mask, maxDistance) : RaycastHit{};
}

RaycastHit Physics::RaycastPointer(LayerMask mask, float maxDistance) {
    return RaycastScreen(Input::MousePosition(), mask, maxDistance);
}
