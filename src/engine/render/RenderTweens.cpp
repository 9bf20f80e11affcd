/*
 * Starts tweens on sprite renderers, lights and materials. Component fields go through TweenField,
 * which reads and writes the live field, while materials are reached by property name through
 * their getters and setters. An empty Ref gives a default Tween.
 */
#include "engine/render/RenderTweens.h"

namespace {

// The field must be part of the owner, whose end is also the tween's.
template <class T>
Tween TweenField(const Tracked& owner, const char* property, T& field, T end, float duration) {
    // The lambdas refer to the member itself, not to a copy, so they stay usable after this call
    // for as long as the owner lives.
    return Tween::To(&owner, property, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

} // namespace

Tween TweenColor(const Ref<SpriteRenderer>& renderer, Color color, float duration) {
    return renderer ? TweenField(*renderer, "color", renderer->color, color, duration) : Tween();
}

Tween TweenFade(const Ref<SpriteRenderer>& renderer, float alpha, float duration) {
    // Only alpha is read and written, so the other channels may change meanwhile.
    return renderer ? TweenField(*renderer, "color.a", renderer->color.a, alpha, duration) : Tween();
}

Tween TweenColor(Material& material, const std::string& property, Color color, float duration) {
    // The name is captured by value because the caller's string may be gone when the tween runs.
    // The material is captured by reference and must stay where it is.
    return Tween::To(
        &material, property + ".", [&material, property] { return material.GetColor(property); },
        [&material, property](Color value) { material.SetColor(property, value); }, color, duration);
}

Tween TweenFloat(Material& material, const std::string& property, float value, float duration) {
    return Tween::To(
        &material, property + ".", [&material, property] { return material.GetFloat(property); },
        [&material, property](float now) { material.SetFloat(property, now); }, value, duration);
}

Tween TweenColor(const Ref<Light>& light, Color color, float duration) {
    return light ? TweenField(*light, "color", light->color, color, duration) : Tween();
}

Tween TweenIntensity(const Ref<Light>& light, float intensity, float duration) {
    return light ? TweenField(*light, "intensity", light->intensity, intensity, duration) : Tween();
}
