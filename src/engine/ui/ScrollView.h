#pragma once
// Scrolls a tall content up and down inside a masked viewport, by wheel, drag or scrollbar.

#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    // `content` hangs from the top of its parent, the viewport.
    explicit ScrollView(const Ref<RectTransform>& content);

    // Canvas units for a notch of the wheel.
    float wheelStep = 48;

    // Put the items here, usually with a layout group that fits its height.
    const Ref<SceneObject>& Content() const { return content_->Object(); }
    // The view sizes and moves `thumb` within its parent, the track, and hides the track while everything fits.
    void SetScrollbar(const Ref<RectTransform>& thumb);

    // How far the content is moved up, from 0 to MaxOffset.
    float Offset() const { return content_->AnchoredPosition().y; }
    float MaxOffset() const;
    void SetOffset(float offset);
    // These lay the content out first.
    void ScrollToTop();
    void ScrollToBottom();
    void ScrollTo(const Ref<RectTransform>& item);

    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void Show(float offset);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<RectTransform> thumb_;
    // The offset that the content is gliding to.
    float goal_ = 0;
    float dragStartOffset_ = 0;
    Vec2 shownHeights_{-1};
};
