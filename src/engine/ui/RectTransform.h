#pragma once
// Gives a scene object a rectangle, tied to its parent's by anchors. The object's own position is that of the pivot,
// so the ordinary move, scale and rotation tweens work on interface elements. Units are canvas units, y up.

#include "engine/scene/SceneObject.h"

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace Anchor

struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Edges() = default;
    constexpr Edges(float all) : Edges(all, all) {}
    constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
    Vec2 Total() const { return {left + right, top + bottom}; }
};

// Where a rectangle goes in its parent. Made by At and Fill.
struct Placement {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 position{0};
    Vec2 sizeDelta{0};
};

// The rectangle's `anchor` point lies `offset` from the same point of its parent.
inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
// Centred `offset` from the parent's centre.
inline Placement At(Vec2 offset, Vec2 size) { return At(Anchor::kCenter, offset, size); }
// In the parent's centre, or wherever its layout puts it.
inline Placement Sized(float width, float height) { return At(Vec2(0), {width, height}); }
// Covers the parent but for a margin, and follows its size.
inline Placement Fill(Edges margin = {}) {
    const Vec2 shift(margin.left - margin.right, margin.bottom - margin.top);
    return {Vec2(0), Vec2(1), Anchor::kCenter, shift / 2.f, -margin.Total()};
}

// A component that sizes its own rectangle or places its children.
class ILayout {
public:
    virtual void Arrange() = 0;
    // The width that it would take if it were free to choose.
    virtual float PreferredWidth() const = 0;

protected:
    ~ILayout() = default;
};

class RectTransform final : public Component {
public:
    // A new object on the UI layer with a rectangle.
    static Ref<RectTransform> Create(std::string name, const Ref<SceneObject>& parent,
                                     const Placement& placement = Fill());

    void Place(const Placement& placement);
    // These two keep the anchored position, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return pivot_; }
    bool IsStretched() const { return anchorMin_ != anchorMax_; }

    // The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetHeight(float height) { SetSize({size_.x, height}); }

    // In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return Rect::FromCorners(-pivot_ * size_, (Vec2(1) - pivot_) * size_); }
    // The upright box around it, in canvas space.
    Rect CanvasRect() const;
    // A window pixel in the object's own space.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // Moves it by the least that brings it wholly into the window.
    void KeepOnScreen(float margin = 0);

    // Layouts run at the end of the frame, and only after a change. Call this to measure a result sooner.
    static void FlushLayouts();
    // The parent's layout group leaves this one alone.
    bool ignoreLayout = false;

    // For layout components.
    const Ref<ILayout>& GetLayout() const { return layout_; }
    void SetLayout(const Ref<ILayout>& layout);
    void MarkLayoutDirty();
    void ArrangeIfDirty();

    void OnAttached() override;
    void OnRearranged(bool keptWorldPose) override;
    void OnEnable() override { MarkParentDirty(); }
    void OnDisable() override { MarkParentDirty(); }

private:
    void MarkParentDirty() const;
    // Follows the parent's rectangle to the given anchored position, and passes a change on to the children.
    void Refresh(Vec2 anchoredPosition);

    Ref<RectTransform> parent_;
    Ref<ILayout> layout_;
    Vec2 anchorMin_ = Anchor::kCenter;
    Vec2 anchorMax_ = Anchor::kCenter;
    Vec2 pivot_ = Anchor::kCenter;
    Vec2 sizeDelta_{100};
    Vec2 size_{100};
    // Where the anchors put the pivot, in the parent's space.
    Vec2 origin_{0};
    Rect settledRect_;
    bool layoutDirty_ = false;
    bool arranging_ = false;
};

// The object's rectangle, added if it has none.
inline Ref<RectTransform> RectOf(const Ref<SceneObject>& object) { return object->GetOrAdd<RectTransform>(); }

// A component that needs a rectangle on its object, and adds one if there is none.
class UiComponent : public Component {
public:
    const Ref<RectTransform>& GetRect() const { return rect_; }
    void OnAttached() override { rect_ = RectOf(Object()); }

private:
    Ref<RectTransform> rect_;
};
