#include "engine/ui/UiPicking.h"

#include <map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/RectMask.h"

namespace {

std::vector<Ref<Graphic>> graphics;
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

void UiPicking::Add(Graphic* graphic) { Remember(graphics, graphic); }
void UiPicking::Add(ModalBlocker* blocker) { Remember(blockers, blocker); }

std::vector<Ref<SceneObject>> UiPicking::At(Vec2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    const Vec2 canvasPoint = Canvas::ScreenToCanvas(screenPoint);
    for (const Ref<Graphic>& graphic : graphics) {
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

std::vector<std::pair<Ref<SceneObject>, Rect>> UiPicking::ReachableAreas() {
    std::vector<std::pair<Ref<SceneObject>, Rect>> areas;
    for (const Ref<Graphic>& graphic : graphics) {
        if (!TakesHits(graphic)) continue;
        if (const Rect area = ReachableArea(*graphic); area.width > 0) areas.emplace_back(graphic->Object(), area);
    }
    return areas;
}
