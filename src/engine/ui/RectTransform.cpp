/*
 * Derives each rectangle from its anchors, pivot and size delta and its parent's rectangle, and
 * runs the layouts that depend on it. Changes of shape go through Refresh, which hands them down
 * to the children and marks layouts dirty upwards. Dirty layouts wait in one shared list until
 * FlushLayouts, unless ArrangeIfDirty reaches them sooner.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/FramePacing.h"
#include "engine/core/Guarded.h"
#include "engine/ui/Canvas.h"

namespace {

// Layouts that keep upsetting each other go on in the next frame instead of hanging this one.
constexpr int kMaxLayoutPasses = 8;

std::vector<Ref<RectTransform>> dirtyLayouts;

} // namespace

Ref<RectTransform> RectTransform::Create(std::string name, const Ref<SceneObject>& parent, const Placement& placement) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->layer = Layer::UI;
    const Ref<RectTransform> rect = object->Add<RectTransform>();
    rect->Place(placement);
    return rect;
}

void RectTransform::OnAttached() { OnRearranged(true); }

void RectTransform::OnRearranged(bool keptWorldPose) {
    // Must be read before Refresh replaces origin_, which it is measured from. The parent is
    // marked dirty twice, once as the old one and once as the new.
    const Vec2 anchored = AnchoredPosition();
    const Vec3 local = Object()->LocalPosition();
    MarkParentDirty();
    parent_ = Object()->Parent() ? Object()->Parent()->Get<RectTransform>() : nullptr;
    Refresh(anchored);
    if (keptWorldPose) Object()->SetLocalPosition(local);
    MarkParentDirty();
}

void RectTransform::Place(const Placement& placement) {
    anchorMin_ = placement.anchorMin;
    anchorMax_ = placement.anchorMax;
    pivot_ = placement.pivot;
    sizeDelta_ = placement.sizeDelta;
    Refresh(placement.position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) { Place({min, max, pivot_, AnchoredPosition(), sizeDelta_}); }

void RectTransform::SetPivot(Vec2 pivot) { Place({anchorMin_, anchorMax_, pivot, AnchoredPosition(), sizeDelta_}); }

Vec2 RectTransform::AnchoredPosition() const { return Vec2(Object()->LocalPosition()) - origin_; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object()->SetLocalPosition(Vec3(origin_ + position, Object()->LocalPosition().z));
}

void RectTransform::SetSize(Vec2 size) {
    if (size == size_) return;
    // Refresh adds the anchor span back: a width of 300 between the edges of a parent 400 wide is
    // stored as -100, and becomes 400 when the parent grows to 500.
    sizeDelta_ = size - (parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2(0));
    Refresh(AnchoredPosition());
}

void RectTransform::Refresh(Vec2 anchoredPosition) {
    const Rect area = parent_ ? parent_->LocalRect() : Rect{};
    const Vec2 span = area.Size() * (anchorMax_ - anchorMin_);
    origin_ = area.Min() + area.Size() * anchorMin_ + span * pivot_;
    // Only the result is clamped; sizeDelta_ stays, so a rectangle squeezed to nothing grows back
    // with its parent.
    size_ = glm::max(span + sizeDelta_, Vec2(0));
    SetAnchoredPosition(anchoredPosition);
    // A mere move ends here, so a layout placing its items does not set off further layouts.
    if (std::exchange(settledRect_, LocalRect()) == LocalRect()) return;
    FramePacing::Changed();

    for (const auto& child : Object()->ChildList()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (!rect) continue;
        // A child that had its rectangle before this object did learns of its parent here.
        rect->parent_ = this;
        rect->Refresh(rect->AnchoredPosition());
    }
    MarkLayoutDirty();
    MarkParentDirty();
}

Rect RectTransform::CanvasRect() const {
    const Mat4& world = Object()->WorldMatrix();
    const Vec2 center = world * Vec4(LocalRect().Center(), 0, 1);
    // Adds up the reach of both turned axes: 100 by 40 turned by 90 degrees gives a half size of
    // (20, 50).
    const Vec2 half = (glm::abs(Vec2(world[0])) * size_.x + glm::abs(Vec2(world[1])) * size_.y) / 2.f;
    return Rect::FromCorners(center - half, center + half);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Mat4& world = Object()->WorldMatrix();
    const glm::mat2 axes(world);
    if (glm::determinant(axes) == 0) return Vec2(0);
    return glm::inverse(axes) * (Canvas::ScreenToCanvas(screenPoint) - Vec2(world[3]));
}

// The box test also covers an element scaled flat, for which ScreenToLocal answers (0, 0), the
// pivot, whatever the point.
bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    return CanvasRect().Contains(Canvas::ScreenToCanvas(screenPoint)) &&
           LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::KeepOnScreen(float margin) {
    const Rect rect = CanvasRect();
    // The least and the greatest shift that keep the margins. In a window 800 wide, a rectangle
    // from 750 to 850 without margin has -750 and -50, and moves by -50.
    const Vec2 least = Vec2(margin) - rect.Min();
    const Vec2 most = Canvas::Size() - margin - rect.Max();
    // What is too large shows its top left.
    const Vec3 shift(std::max(std::min(0.f, most.x), least.x), std::min(std::max(0.f, least.y), most.y), 0);
    Object()->SetPosition(Object()->Position() + shift);
}

void RectTransform::SetLayout(const Ref<ILayout>& layout) {
    layout_ = layout;
    MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirty() {
    // While arranging, the group resizes itself and its children, and their reports would queue it
    // again without end. Refresh still tells the parent of a new size.
    if (!layout_ || arranging_) return;
    if (!std::exchange(layoutDirty_, true)) dirtyLayouts.emplace_back(this);
    MarkParentDirty();
}

void RectTransform::MarkParentDirty() const {
    if (parent_ && !ignoreLayout) parent_->MarkLayoutDirty();
}

void RectTransform::ArrangeIfDirty() {
    if (!std::exchange(layoutDirty_, false) || !layout_) return;
    arranging_ = true;
    Guarded(Object()->name, [this] { layout_->Arrange(); });
    arranging_ = false;
}

void RectTransform::FlushLayouts() {
    for (int pass = 0; pass < kMaxLayoutPasses && !dirtyLayouts.empty(); ++pass) {
        // The list is swapped out first, so layouts marked during this pass join the next one and
        // do not disturb the loop. One already arranged by its parent finds its flag cleared and
        // does nothing.
        for (const Ref<RectTransform>& rect : std::exchange(dirtyLayouts, {})) {
            if (rect) rect->ArrangeIfDirty();
        }
    }
}
