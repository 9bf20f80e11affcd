#pragma once
// Stacks the active children of a rectangle when asked, and at no other time, so that they may be animated in between.

#include "engine/ui/RectTransform.h"

class CustomVerticalLayoutGroup final : public Component {
public:
    // At first its own object's rectangle.
    Ref<RectTransform> contentRoot;
    Vec2 startOffset{0};
    float cellHeight = 72;
    float space = 8;
    bool topToBottom = true;
    bool useChildHeight = true;
    bool autoFitParentHeight = true;
    float paddingTop = 0;
    float paddingBottom = 0;

    float Space() const { return space; }
    const Ref<RectTransform>& Root() const { return contentRoot; }
    void ApplyLayoutToChildren();
    float GetPreferredHeight() const;
    // The starting edge of a slot that is `cellHeight` high.
    Vec2 GetSlotAnchoredPosition(int index) const;
    Vec3 GetSlotWorldPosition(int index) const;

    void OnAttached() override { contentRoot = Object()->Get<RectTransform>(); }

private:
    std::vector<Ref<RectTransform>> ActiveChildren() const;
    float HeightOf(const RectTransform& child) const { return useChildHeight ? child.Height() : cellHeight; }
    Vec2 Along(float distance) const { return startOffset + Vec2(0, topToBottom ? -distance : distance); }
};
