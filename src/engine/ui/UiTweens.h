#pragma once
// Tweens of interface elements. Their target is the component given, so Tween::KillAll(component) stops them, except
// for the rectangle's, whose target is its object like any other move. For a missing one they return an empty tween.

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

class CanvasGroup;
class Graphic;
class RectTransform;
class UiImage;

Tween TweenFade(const Ref<CanvasGroup>& group, float alpha, float duration);
Tween TweenFade(const Ref<Graphic>& graphic, float alpha, float duration);
Tween TweenColor(const Ref<Graphic>& graphic, Color color, float duration);
Tween TweenFill(const Ref<UiImage>& image, float amount, float duration);
Tween TweenAnchoredMove(const Ref<RectTransform>& rect, Vec2 position, float duration);
