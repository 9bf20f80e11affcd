/*
 * Builds short bursts from shared parts: CreateBurst makes the parent object and sets the timer
 * that destroys it, AddEmblem hangs the main picture below it at scale 0, and AddParticles and
 * AddShockwave add particle children. The Spawn functions then start tweens that grow and fade the
 * emblem while the particles fly. The lifetime given to CreateBurst has to outlast those tweens
 * and particles, or they are cut off.
 */
#include "game/effects/card_effects/Bursts.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace {

// Towards the camera, so that a burst covers its card and the table does not cut into it.
constexpr float kLift = 0.2f;
constexpr Color kEmber = Color::Hex(0xffb347);
constexpr Color kSoot = Color::Hex(0x40362e, 0.8f);
constexpr Color kArc = Color::Hex(0x8fe6ff);
constexpr Color kSunlight = Color::Hex(0xffe27a);

Shared<Sprite> Picture(const std::string& name) { return Sprite::Load("Image/Effects/" + name); }

// The burst stands kLift away from the position towards the main camera, or straight up when there
// is none. Its name also picks the emblem's picture, so it has to match one under Image/Effects.
Ref<SceneObject> CreateBurst(const std::string& name, Vec3 position, float lifetime) {
    const auto burst = SceneObject::Create(name);
    const auto camera = Camera::Main();
    burst->SetPosition(position + kLift * (camera ? Normalized(camera->Object()->Position() - position) : kUp));
    Tween::Delayed(burst, lifetime, [burst] { Destroy(burst); });
    return burst;
}

// The main picture, over the particles. It starts at no size.
Ref<SpriteRenderer> AddEmblem(const Ref<SceneObject>& burst, float size) {
    const auto object = burst->CreateChild("Emblem");
    const auto emblem = object->Add<SpriteRenderer>(Picture(burst->name), Vec2(size), SortingOrders::kEffect + 1);
    emblem->billboard = true;
    emblem->material.lighting = 0;
    // At scale 1 the emblem measures `size`, so the caller has to tween the scale up to 1 or
    // nothing is seen.
    object->SetLocalScale(0);
    return emblem;
}

void AddParticles(const Ref<SceneObject>& burst, const std::string& picture, ParticleSettings settings) {
    settings.sprite = Picture(picture);
    // Particles fade out in their own colour; an endColor set by the caller is overwritten here.
    settings.endColor = settings.color.WithAlpha(0);
    burst->CreateChild(picture)->Add<ParticleSystem>(std::move(settings));
}

// One particle that stays where it is, at speed 0, and grows. The end scale is relative to the
// start size: a diameter of 0.5 gives 0.5 / 0.08 = 6.25.
void AddShockwave(const Ref<SceneObject>& burst, Color color, float diameter) {
    constexpr float kStartSize = 0.08f;
    AddParticles(burst, "Ring",
                 {.burst = 1,
                  .lifetime = {0.35f, 0.35f},
                  .speed = {0, 0},
                  .size = {kStartSize, kStartSize},
                  .endScale = diameter / kStartSize,
                  .color = color});
}

} // namespace

void SpawnExplosion(Vec3 position) {
    const auto burst = CreateBurst("ExplosionFireballFire", position, 1.2f);
    const auto fireball = AddEmblem(burst, 0.26f);
    TweenScale(fireball->Object(), 1, 0.25f).SetEase(Ease::OutBack);
    // The fade begins 0.03 s after the growth ends and is over at 0.53 s. The smoke lives for up
    // to 1.1 s, and the burst's 1.2 s leaves room for it.
    TweenFade(fireball, 0, 0.25f).SetDelay(0.28f);
    AddShockwave(burst, kEmber, 0.5f);
    AddParticles(burst, "Smoke",
                 {.burst = 9,
                  .lifetime = {0.7f, 1.1f},
                  .speed = {0.15f, 0.35f},
                  .size = {0.07f, 0.11f},
                  .rotation = {0, 360},
                  .spin = {-50, 50},
                  .spread = 85,
                  .drag = 2.5f,
                  .endScale = 1.6f,
                  .color = kSoot,
                  .fadeIn = 0.25f});
    AddParticles(burst, "Flame",
                 {.burst = 12,
                  .speed = {0.5f, 0.9f},
                  .size = {0.03f, 0.055f},
                  .rotation = {-25, 25},
                  .spread = 88,
                  .drag = 3.5f,
                  .endScale = 0.4f});
}

void SpawnLightning(Vec3 position) {
    const auto burst = CreateBurst("ElectricDeathBlue", position, 0.6f);
    const auto arcs = AddEmblem(burst, 0.22f);
    TweenScale(arcs->Object(), 1, 0.08f);
    // The arcs are gone at 0.45 s, which is also the longest life of a bolt, so both end before
    // the burst does at 0.6 s.
    TweenFade(arcs, 0, 0.15f).SetDelay(0.3f);
    // Mirrored back and forth, the one picture crackles.
    Tween::Sequence(arcs).AppendInterval(0.06f).AppendCallback([arcs] { arcs->flipX = !arcs->flipX; }).SetLoops(7);
    AddParticles(burst, "Bolt",
                 {.burst = 7,
                  .lifetime = {0.25f, 0.45f},
                  .speed = {0.4f, 0.7f},
                  .size = {0.025f, 0.04f},
                  .rotation = {0, 360},
                  .spread = 88,
                  .drag = 4,
                  .color = kArc});
}

void SpawnSunSlash(Vec3 position) {
    constexpr Vec3 kHalfStroke{0.05f, 0, 0.06f};
    const auto burst = CreateBurst("SunSlash", position, 0.8f);
    const auto blade = AddEmblem(burst, 0.25f);
    // The blade starts to one side and is drawn through the centre, from (0.05, 0, 0.06) to
    // (-0.015, 0, -0.018), slowing down as it goes.
    blade->Object()->SetLocalPosition(kHalfStroke);
    TweenLocalMove(blade->Object(), -0.3f * kHalfStroke, 0.3f).SetEase(Ease::OutCubic);
    TweenScale(blade->Object(), 1, 0.1f);
    TweenFade(blade, 0, 0.2f).SetDelay(0.25f);
    AddShockwave(burst, kSunlight, 0.3f);
    // The stars are thrown the way the blade moves, along -kHalfStroke.
    AddParticles(burst, "Star",
                 {.burst = 10,
                  .speed = {0.3f, 0.7f},
                  .size = {0.018f, 0.034f},
                  .spin = {-300, 300},
                  .direction = Normalized(-kHalfStroke),
                  .spread = 35,
                  .drag = 3,
                  .color = kSunlight});
}
