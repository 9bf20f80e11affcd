#include "engine/ui/UiPicking.h"

#include <map>
#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/RectMask.h"

namespace {

// The graphics that are enabled on active objects, in the order in which they were made: the same elements, in the
// same order, as a list of all of them would give, but without walking the many that are hidden.
std::vector<std::pair<std::uint64_t, Ref<Graphic>>> graphics;
std::vector<Ref<ModalBlocker>> blockers;

template <class T>
void Remember(std::vector<Ref<T>>& list, T* item) {
    // Sweeping only when full keeps adding cheap.
    if (list.size() == list.capacity()) std::erase_if(list, [](const Ref<T>& known) { return !known; });
    list.emplace_back(item);
}

bool TakesHits(const Ref<Graphic>& graphic) {
    return graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled();
}

// Empty when a group or a mask keeps the pointer away altogether, or the graphic is on no canvas.
Rect ReachableArea(const Graphic& graphic) {
    const Rect own = graphic.GetRect()->CanvasRect();
    Vec2 min = glm::max(own.Min(), Vec2(0));
    Vec2 max = glm::min(own.Max(), Canvas::Size());
    bool onCanvas = false;
    for (auto object = graphic.Object(); object; object = object->Parent()) {
        const auto* group = EnabledOn<CanvasGroup>(*object);
        if (group && (!group->blocksRaycasts || group->alpha <= 0)) return {};
        if (const auto* mask = onCanvas ? nullptr : EnabledOn<RectMask>(*object)) {
            const Rect window = mask->GetRect()->CanvasRect();
            min = glm::max(min, window.Min());
            max = glm::min(max, window.Max());
        }
        onCanvas = onCanvas || EnabledOn<Canvas>(*object);
    }
    return onCanvas && min.x < max.x && min.y < max.y ? Rect::FromCorners(min, max) : Rect{};
}

std::vector<int> PathOf(Ref<SceneObject> object) {
    std::vector<int> path;
    for (; object; object = object->Parent()) path.push_back(object->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

// Compares as the objects are drawn: by canvas, then by place in the tree.
using DrawOrder = std::tuple<int, std::vector<int>, std::vector<int>>;

DrawOrder DrawOrderOf(const Ref<SceneObject>& object) {
    for (auto above = object; above; above = above->Parent()) {
        if (const auto* canvas = EnabledOn<Canvas>(*above))
            return {canvas->sortingOrder, PathOf(above), PathOf(object)};
    }
    return {};
}

} // namespace

void UiPicking::Add(Graphic* graphic) {
    // A graphic destroyed with no farewell would stay: sweeping only when full keeps adding cheap.
    if (graphics.size() == graphics.capacity())
        std::erase_if(graphics, [](const auto& known) { return !known.second; });
    const auto place =
        std::ranges::upper_bound(graphics, graphic->MadeAt(), {}, &decltype(graphics)::value_type::first);
    graphics.emplace(place, graphic->MadeAt(), graphic);
}

void UiPicking::Remove(Graphic* graphic) {
    const auto place =
        std::ranges::lower_bound(graphics, graphic->MadeAt(), {}, &decltype(graphics)::value_type::first);
    if (place != graphics.end() && place->first == graphic->MadeAt()) graphics.erase(place);
}
void UiPicking::Add(ModalBlocker* blocker) { Remember(blockers, blocker); }

std::vector<Ref<SceneObject>> UiPicking::At(Vec2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    const Vec2 canvasPoint = Canvas::ScreenToCanvas(screenPoint);
    for (const auto& [made, graphic] : graphics) {
        if (TakesHits(graphic) && graphic->GetRect()->ContainsScreenPoint(screenPoint) &&
            ReachableArea(*graphic).Contains(canvasPoint))
            hits.push_back(graphic->Object());
    }
    for (const Ref<ModalBlocker>& blocker : blockers) {
        if (blocker && blocker->IsActiveAndEnabled()) hits.push_back(blocker->Object());
    }
    if (hits.size() < 2) return hits;

    std::map<DrawOrder, Ref<SceneObject>, std::greater<>> fromTheTop;
    for (const Ref<SceneObject>& hit : hits) fromTheTop.emplace(DrawOrderOf(hit), hit);
    hits.clear();
    for (const auto& [order, hit] : fromTheTop) {
        hits.push_back(hit);
        if (EnabledOn<ModalBlocker>(*hit)) break;
    }
    return hits;
}

Ref<SceneObject> UiPicking::TopAt(Vec2 screenPoint) {
    // As At, without sorting the rest: the highest in drawing order, and of two as high the one found first.
    Ref<SceneObject> top;
    std::optional<DrawOrder> topOrder;
    bool found = false;
    const auto consider = [&](const Ref<SceneObject>& hit) {
        if (!std::exchange(found, true)) {
            top = hit;
            return;
        }
        if (!topOrder) topOrder = DrawOrderOf(top);
        if (DrawOrder order = DrawOrderOf(hit); order > *topOrder) {
            top = hit;
            topOrder = std::move(order);
        }
    };
    const Vec2 canvasPoint = Canvas::ScreenToCanvas(screenPoint);
    for (const auto& [made, graphic] : graphics) {
        if (TakesHits(graphic) && graphic->GetRect()->ContainsScreenPoint(screenPoint) &&
            ReachableArea(*graphic).Contains(canvasPoint))
            consider(graphic->Object());
    }
    for (const Ref<ModalBlocker>& blocker : blockers) {
        if (blocker && blocker->IsActiveAndEnabled()) consider(blocker->Object());
    }
    return top;
}

UiStack::UiStack() {
    std::vector<std::pair<DrawOrder, Layer>> layers;
    for (const auto& [made, graphic] : graphics) {
        if (!TakesHits(graphic)) continue;
        const Rect area = ReachableArea(*graphic);
        // What the pointer cannot reach anywhere need not be sorted.
        if (area.width <= 0) continue;
        const Ref<SceneObject>& object = graphic->Object();
        areas_.emplace_back(object, area);
        const RectTransform& rect = *graphic->GetRect();
        layers.push_back({DrawOrderOf(object), {object, &rect, rect.CanvasRect(), area}});
    }
    for (const Ref<ModalBlocker>& blocker : blockers) {
        if (blocker && blocker->IsActiveAndEnabled())
            layers.push_back({DrawOrderOf(blocker->Object()), {blocker->Object()}});
    }
    // Stable, so that of two as high the one found first stays on top, as in UiPicking::At.
    std::ranges::stable_sort(layers, std::greater<>(),
                             [](const auto& layer) -> const DrawOrder& { return layer.first; });
    fromTheTop_.reserve(layers.size());
    for (auto& [order, layer] : layers) fromTheTop_.push_back(std::move(layer));
}

Ref<SceneObject> UiStack::TopAt(Vec2 screenPoint) const {
    const Vec2 canvasPoint = Canvas::ScreenToCanvas(screenPoint);
    for (const Layer& layer : fromTheTop_) {
        if (!layer.rect) return layer.object;
        // The tests of RectTransform::ContainsScreenPoint and of the reachable area, the cheapest first.
        if (layer.reachable.Contains(canvasPoint) && layer.canvasRect.Contains(canvasPoint) &&
            layer.rect->LocalRect().Contains(layer.rect->ScreenToLocal(screenPoint)))
            return layer.object;
    }
    return nullptr;
}
