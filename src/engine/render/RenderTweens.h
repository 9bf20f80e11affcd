#pragma once
// Tweens of colours and material values. The target is the renderer, light or material that is passed.

#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

Tween TweenColor(const Ref<SpriteRenderer>& renderer, Color color, float duration);
Tween TweenFade(const Ref<SpriteRenderer>& renderer, float alpha, float duration);

// Tween::KillAll(&material) stops these.
Tween TweenColor(Material& material, const std::string& property, Color color, float duration);
Tween TweenFloat(Material& material, const std::string& property, float value, float duration);

Tween TweenColor(const Ref<Light>& light, Color color, float duration);
Tween TweenIntensity(const Ref<Light>& light, float intensity, float duration);
