/*
 * Walks the scene once, depth first, and sorts what it finds into lists by queue; lights and
 * passes keep the order of the walk. Blended renderers are first collected with a Place each, and
 * reach the public list only after sorting.
 */
#include "engine/render/RenderList.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"

RenderList::RenderList(Vec3 viewer, const Graphics::Filter& filter) : viewer_(viewer), filter_(filter) {
    for (const auto& root : Scene::Roots()) Visit(*root, nullptr);

    // Seen from above, the higher things hide the table, whose hidden pixels then cost nothing.
    std::ranges::stable_sort(opaque, std::greater(), [](Renderer* each) { return each->Object()->Position().y; });
    std::ranges::stable_sort(overlays, {}, &Renderer::sortingOrder);
    // Distance is negated to put the farthest first. Members of a group share one Place, and its
    // sequence number keeps them together when another entry has the same order and distance; only
    // then does their own sorting order count.
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) {
        return std::tuple(entry.place.order, -entry.place.distance, entry.place.sequence, entry.renderer->sortingOrder);
    });
    for (const Entry& entry : entries_) blended.push_back(entry.renderer);
}

void RenderList::Visit(const SceneObject& object, const Place* group) {
    if (!object.IsActiveSelf()) return;
    Place own;
    // No group is looked up inside another, so the outer one wins. `own` outlives the visits to
    // the children, which are given its address.
    if (const Ref<SortingGroup> found = group ? nullptr : object.Get<SortingGroup>(); found && found->IsEnabled()) {
        own = PlaceOf(object, found->sortingOrder);
        group = &own;
    }
    for (const auto& component : object.ComponentList()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            Add(*renderer, group);
        } else if (const auto* light = dynamic_cast<Light*>(component.get())) {
            lights.push_back(light);
        } else if (const auto* pass = dynamic_cast<ScreenPass*>(component.get())) {
            passes.push_back(pass);
        }
    }
    for (const auto& child : object.ChildList()) Visit(*child, group);
}

void RenderList::Add(Renderer& renderer, const Place* group) {
    // With no filter set, every renderer is admitted.
    if (filter_ && !filter_(renderer)) return;
    switch (renderer.Queue()) {
        case RenderQueue::Opaque: opaque.push_back(&renderer); break;
        case RenderQueue::Overlay: overlays.push_back(&renderer); break;
        case RenderQueue::Blended:
            entries_.push_back(
                {group && renderer.joinsGroup ? *group : PlaceOf(*renderer.Object(), renderer.sortingOrder),
                 &renderer});
            break;
    }
}

RenderList::Place RenderList::PlaceOf(const SceneObject& object, int order) {
    const float distance = glm::distance(viewer_, object.Position());
    // A distance that is not a number would break the ordering that the sort relies on, so it
    // counts as 0, the nearest.
    return {order, std::isfinite(distance) ? distance : 0, sequence_++};
}
