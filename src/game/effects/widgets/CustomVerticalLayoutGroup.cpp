/*
 * Places the active children one after another from startOffset, and adds up the same heights to
 * size the root. Slot positions instead assume that each slot is cellHeight high.
 */
#include "game/effects/widgets/CustomVerticalLayoutGroup.h"

std::vector<Ref<RectTransform>> CustomVerticalLayoutGroup::ActiveChildren() const {
    std::vector<Ref<RectTransform>> children;
    for (const auto& child : contentRoot->Object()->ChildList()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect && child->IsActiveSelf() && !child->IsDoomed()) children.push_back(rect);
    }
    return children;
}

void CustomVerticalLayoutGroup::ApplyLayoutToChildren() {
    if (!contentRoot) return;
    float sum = 0;
    for (const auto& child : ActiveChildren()) {
        // The distance runs to the child's middle: heights of 40 and 60 with a space of 8 give 20
        // and 78.
        child->SetAnchoredPosition(Along(sum + HeightOf(*child) / 2));
        sum += HeightOf(*child) + space;
    }
    if (autoFitParentHeight) contentRoot->SetHeight(GetPreferredHeight());
}

float CustomVerticalLayoutGroup::GetPreferredHeight() const {
    if (!contentRoot) return 0;
    const auto children = ActiveChildren();
    float height = paddingTop + paddingBottom;
    for (const auto& child : children) height += HeightOf(*child) + space;
    // The loop adds a space after each child, so the last one is taken back; without children
    // there is none to take.
    return children.empty() ? height : height - space;
}

Vec2 CustomVerticalLayoutGroup::GetSlotAnchoredPosition(int index) const {
    return Along(static_cast<float>(index) * (cellHeight + space));
}

Vec3 CustomVerticalLayoutGroup::GetSlotWorldPosition(int index) const {
    if (!contentRoot) return Object()->Position();
    return contentRoot->Object()->TransformPoint(Vec3(GetSlotAnchoredPosition(index), 0));
}
