/*
 * Builds each overlay on two levels: CreateOverlay makes the parent, which scales once to its
 * resting size, and AddPicture hangs pictures below it that carry the endless idle tweens. With
 * separate objects, the settling scale and an idle scale can run at once without overwriting each
 * other.
 */
#include "game/effects/card_effects/Overlays.h"

#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr float kSettleTime = 0.25f;

// The overlay's own object settles onto the card; its picture is a child, free for an idle motion.
Ref<SpriteRenderer> AddPicture(const Ref<SceneObject>& overlay, const std::string& name, Vec2 size,
                               Vec2 centre = Vec2(0)) {
    const auto object = overlay->CreateChild(name, Vec3(centre, 0));
    const auto picture = object->Add<SpriteRenderer>(Sprite::Load("Image/Effects/" + name), size);
    picture->oneSided = true;
    picture->material.lighting = 0;
    return picture;
}

// A startScale below 1 grows onto the card and one above 1 shrinks onto it. OutBack carries the
// scale a little past 1 before it rests there.
Ref<SceneObject> CreateOverlay(const Ref<SceneObject>& layer, std::string name, float startScale) {
    const auto overlay = layer->CreateChild(std::move(name));
    overlay->SetLocalScale(startScale);
    TweenScale(overlay, 1, kSettleTime).SetEase(Ease::OutBack);
    return overlay;
}

// Yoyo plays the tween forwards and then backwards, so a length of 1.2 s makes a whole breath of
// 2.4 s.
void Breathe(const Tween& tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo).SetAmbient();
}

} // namespace

Ref<SceneObject> CreateBufferEffect(const Ref<SceneObject>& layer) {
    const auto overlay = CreateOverlay(layer, "BufferEffect", 0.3f);
    const auto dome = AddPicture(overlay, "BufferEffect", {0.195f, 0.235f});
    Breathe(TweenScale(dome->Object(), 1.04f, 1.2f));
    Breathe(TweenFade(dome, 0.75f, 1.2f));
    return overlay;
}

Ref<SceneObject> CreateIceEffect(const Ref<SceneObject>& layer) {
    constexpr Color kFrost = Color::Hex(0xb4e2ff);
    const auto overlay = CreateOverlay(layer, "IceEffect", 1.35f);
    Breathe(TweenColor(AddPicture(overlay, "IceEffect", {0.18f, 0.225f}), kFrost, 1.4f));
    const auto flake = AddPicture(overlay, "Snowflake", Vec2(0.06f), {0, 0.02f});
    flake->color.a = 0.85f;
    // Linear easing over a full turn hides the seam between loops: a steady 30 degrees a second.
    TweenSpin(flake->Object(), {0, 0, 360}, 12).SetEase(Ease::Linear).SetLoops(Tween::kForever).SetAmbient();
    return overlay;
}

Ref<SceneObject> CreateOctEffect(const Ref<SceneObject>& layer) {
    const auto overlay = CreateOverlay(layer, "OctEffect", 1.6f);
    const auto octopus = AddPicture(overlay, "OctEffect", Vec2(0.17f), {0, -0.005f});
    // Narrowing to 0.93 while stretching to 1.05 makes a squeeze, not a swelling.
    Breathe(TweenScale(octopus->Object(), Vec3(0.93f, 1.05f, 1), 0.7f));
    return overlay;
}
