/*
 * Keeps two offsets: the one on show, read back from the content's anchored position, and the goal
 * it should reach. SetOffset, which dragging, the scrollbar and the ScrollTo calls go through,
 * moves both at once. The wheel moves the goal alone, and LateUpdate then closes the gap frame by
 * frame. Show is where the content and the thumb are placed, so the two stay in step.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace {

// The share of the remaining way that is left after a second is e to the minus this.
constexpr float kGlideRate = 18;
constexpr float kArrived = 0.05f;
constexpr float kShortestThumb = 0.12f;

// The track of a scrollbar: the thumb follows the pointer along it.
class ScrollbarTrack final : public UiComponent, public IClickHandler, public IDragHandler {
public:
    ScrollbarTrack(const Ref<ScrollView>& view, const Ref<RectTransform>& thumb) : view_(view), thumb_(thumb) {}

    void OnPointerDown(const PointerEvent& event) override {
        if (event.button != kLeftButton) return;
        const float fromMiddle = thumb_->ScreenToLocal(event.position).y - thumb_->LocalRect().Center().y;
        // A press on the thumb keeps its distance from the middle, so the thumb does not jump.
        // Elsewhere the middle goes to the pointer.
        grip_ = std::abs(fromMiddle) <= thumb_->Height() / 2 ? fromMiddle : 0;
        OnDrag(event);
    }

    void OnDrag(const PointerEvent& event) override {
        const Rect track = GetRect()->LocalRect();
        const float half = thumb_->Height() / 2;
        const float middle = GetRect()->ScreenToLocal(event.position).y - grip_;
        // Runs from top to bottom because y points up: on a track from 0 to 200 with a thumb of
        // 40, a middle at 180 gives offset 0 and one at 20 gives MaxOffset.
        view_->SetOffset(view_->MaxOffset() * InverseLerp(track.Max().y - half, track.y + half, middle));
    }

private:
    Ref<ScrollView> view_;
    Ref<RectTransform> thumb_;
    float grip_ = 0;
};

} // namespace

ScrollView::ScrollView(const Ref<RectTransform>& content)
    : content_(content), viewport_(RectOf(content->Object()->Parent())) {}

void ScrollView::SetScrollbar(const Ref<RectTransform>& thumb) {
    thumb_ = thumb;
    thumb->Object()->Parent()->Add<ScrollbarTrack>(this, thumb);
    Show(Offset());
}

float ScrollView::MaxOffset() const { return std::max(0.f, content_->Height() - viewport_->Height()); }

void ScrollView::SetOffset(float offset) {
    goal_ = std::clamp(offset, 0.f, MaxOffset());
    Show(goal_);
}

void ScrollView::ScrollToTop() {
    RectTransform::FlushLayouts();
    SetOffset(0);
}

void ScrollView::ScrollToBottom() {
    RectTransform::FlushLayouts();
    SetOffset(MaxOffset());
}

void ScrollView::ScrollTo(const Ref<RectTransform>& item) {
    RectTransform::FlushLayouts();
    const Vec3 middle = Content()->InverseTransformPoint(Vec3(item->CanvasRect().Center(), 0));
    // Centres the item where the ends allow: a middle 500 below the content's top in a viewport of
    // 300 gives offset 350.
    SetOffset(content_->LocalRect().Max().y - middle.y - viewport_->Height() / 2);
}

void ScrollView::Show(float offset) {
    content_->SetAnchoredPosition({content_->AnchoredPosition().x, offset});
    shownHeights_ = {content_->Height(), viewport_->Height()};
    if (!thumb_) return;
    thumb_->Object()->Parent()->SetActive(MaxOffset() > 0);
    if (MaxOffset() <= 0) return;
    const float length = std::max(viewport_->Height() / content_->Height(), kShortestThumb);
    // With a length of 0.25, offset 0 puts the thumb at 0.75 to 1 and MaxOffset puts it at 0 to
    // 0.25. The return above keeps this from dividing by zero.
    const float bottom = (1 - length) * (1 - offset / MaxOffset());
    thumb_->SetAnchors({0, bottom}, {1, bottom + length});
}

void ScrollView::LateUpdate() {
    // A changed height can leave the goal out of range and the thumb the wrong length, so both are
    // set again, which ends a glide at once.
    if (shownHeights_ != Vec2(content_->Height(), viewport_->Height())) SetOffset(goal_);
    const float left = goal_ - Offset();
    // Calls Show and not SetOffset, which would overwrite the goal. At 60 frames a second about 74
    // of 100 units are left after one frame.
    if (std::abs(left) > kArrived) Show(goal_ - left * std::exp(-kGlideRate * Time::RealDelta()));
}

void ScrollView::OnBeginDrag(const PointerEvent&) { dragStartOffset_ = Offset(); }

void ScrollView::OnDrag(const PointerEvent& event) {
    // Both points are measured in the viewport, which stays put while the content moves.
    const Vec2 way = viewport_->ScreenToLocal(event.position) - viewport_->ScreenToLocal(event.pressPosition);
    SetOffset(dragStartOffset_ + way.y);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // Counts from the goal, not from the offset on show, so that quick notches add up during a
    // glide.
    goal_ = std::clamp(goal_ - event.scroll * wheelStep, 0.f, MaxOffset());
}
