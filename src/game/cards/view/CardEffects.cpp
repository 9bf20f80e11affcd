/*
 * Creates the particle bursts for hits, ashes and shreds, and the pulsing armour rim. A burst is
 * one or two calls to Spawn, which makes an object just above the given position and hands it a
 * particle system set to destroy it when done. The rim is instead a child of the face and pulses
 * without end.
 */
#include "game/cards/view/CardEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTweens.h"
#include "engine/scene/SceneObject.h"
#include "game/cards/view/CardFace.h"
#include "game/cards/view/CardView.h"
#include "game/effects/widgets/Theme.h"

namespace {

constexpr Vec3 kAboveCard{0, 0.02f, 0};
// Four fifths of the card each way, so that particles start inside its edges.
constexpr Vec3 kCardArea{CardView::kWidth * 0.8f, 0, CardView::kLength * 0.8f};

// The picture names both the object and the file under Image/Effects. Sprite, rotation, end colour
// and self-destruction are set here, so values a caller gives for them are overwritten.
void Spawn(const std::string& picture, Vec3 position, ParticleSettings settings) {
    const auto object = SceneObject::Create(picture);
    object->SetPosition(position + kAboveCard);
    settings.sprite = Sprite::Load("Image/Effects/" + picture);
    settings.rotation = {0, 360};
    settings.endColor = settings.color.WithAlpha(0);
    settings.destroyWhenDone = true;
    object->Add<ParticleSystem>(std::move(settings));
}

} // namespace

void SpawnHitParticle(Vec3 position, Quat rotation) {
    // A single still flash that grows to 1.5 times its size; the direction of the hit shows in the
    // sparks alone.
    Spawn("HitParticle", position,
          {.burst = 1, .lifetime = {0.16f, 0.16f}, .speed = {0, 0}, .size = {0.11f, 0.13f}, .endScale = 1.5f});
    // Before the rotation, the direction leans about 27 degrees from the z axis towards y: 0.5 up
    // for 1 forward.
    Spawn("Spark", position,
          {.burst = 9,
           .lifetime = {0.2f, 0.4f},
           .speed = {0.4f, 0.9f},
           .size = {0.016f, 0.03f},
           .direction = rotation * Normalized(Vec3(0, 0.5f, 1)),
           .spread = 45,
           .drag = 4,
           .color = Palette::kSun});
}

void SpawnAshes(Vec3 position) {
    Spawn("Smoke", position,
          {.burst = 7,
           .lifetime = {0.5f, 0.8f},
           .speed = {0.03f, 0.08f},
           .size = {0.05f, 0.08f},
           .spin = {-40, 40},
           .area = kCardArea,
           .spread = 40,
           .endScale = 1.6f,
           .color = Color::Hex(0x3a322c, 0.7f),
           .fadeIn = 0.2f});
    Spawn("Spark", position,
          {.burst = 12,
           .lifetime = {0.4f, 0.8f},
           .speed = {0.06f, 0.18f},
           .size = {0.008f, 0.016f},
           .area = kCardArea,
           .spread = 35,
           .color = Palette::kEpic,
           .additive = true});
}

void SpawnShreds(Vec3 position) {
    Spawn("Shard", position,
          {.burst = 16,
           .speed = {0.25f, 0.55f},
           .size = {0.02f, 0.04f},
           .spin = {-400, 400},
           .area = kCardArea,
           .spread = 70,
           .gravity = -kUp,
           .color = Palette::kPaper});
}

Ref<SceneObject> CreateArmorEffect(const Ref<SceneObject>& face) {
    const auto object = face->CreateChild("ArmorEffect");
    // A band of riveted steel behind the frame, so that it hides no number.
    const auto rim =
        object->Add<SpriteRenderer>(Sprite::Load("Image/Effects/ArmorEffect"), CardFace::kOutlineSize * 1.04f, -1);
    rim->material.lighting = 0;
    // One fade takes 1.1 s and the yoyo plays it back, so a full pulse lasts 2.2 s.
    TweenFade(rim, 0.45f, 1.1f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo).SetAmbient();
    return object;
}
