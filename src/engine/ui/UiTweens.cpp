/*
 * Builds each tween from a getter, a setter and an end value. Component fields go through
 * TweenField, which needs only a way to reach the field, while the anchored position has accessors
 * and is wired by hand.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace {

// `field` leads from the component to the value.
template <class Owner, class Field, class T>
Tween TweenField(const Ref<Owner>& owner, const char* property, Field field, T end, float duration) {
    if (!owner) return {};
    // Points into the component itself, so the two closures must not run once it is gone.
    T* value = &field(*owner);
    return Tween::To(owner, property, [value] { return *value; }, [value](T next) { *value = next; }, end, duration);
}

// The return type is spelled out because a plain lambda would return a copy, which has no lasting
// address.
constexpr auto kColor = [](auto& owner) -> Color& { return owner.color; };
constexpr auto kColorAlpha = [](auto& owner) -> float& { return owner.color.a; };

} // namespace

Tween TweenFade(const Ref<CanvasGroup>& group, float alpha, float duration) {
    return TweenField(group, "alpha", std::mem_fn(&CanvasGroup::alpha), alpha, duration);
}

Tween TweenFade(const Ref<Graphic>& graphic, float alpha, float duration) {
    return TweenField(graphic, "color.a", kColorAlpha, alpha, duration);
}

Tween TweenColor(const Ref<Graphic>& graphic, Color color, float duration) {
    // Writes alpha too, so it competes with a TweenFade running on the same graphic.
    return TweenField(graphic, "color", kColor, color, duration);
}

Tween TweenFill(const Ref<UiImage>& image, float amount, float duration) {
    return TweenField(image, "fill", std::mem_fn(&UiImage::fillAmount), amount, duration);
}

Tween TweenAnchoredMove(const Ref<RectTransform>& rect, Vec2 position, float duration) {
    if (!rect) return {};
    return Tween::To(
        rect->Object(), "position", [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 next) { rect->SetAnchoredPosition(next); }, position, duration);
}
