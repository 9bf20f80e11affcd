/*
 * Builds the lake's pool and plays a single timeline in which a card is sunk and brought up again.
 * The steps are inserted at fixed times counted from Play(), so they may overlap, and moving one
 * does not shift the others. Splashes and ripples are callbacks on that same timeline. Nothing is
 * reported back, so whatever must coincide with the card's return goes by kSurfaceTime.
 */
#include "game/rooms/lake/LakeRitual.h"

#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/rooms/widgets/TableParts.h"
#include "game/services/sound/SoundAt.h"

namespace {
constexpr float kPoolWidth = 0.34f;
constexpr float kSpreadScale = 2.2f;
constexpr Vec3 kSurface{0, 0.006f, 0};
constexpr float kMarkSize = 0.11f;
constexpr float kRippleSeconds = 1.8f;
constexpr float kRippleInterval = 0.7f;

// Seconds from the start.
constexpr float kAfloatTime = 1.4f;
// The card lands at 1.4 s and spins until 4.6 s, shrinking from 2.6 s on. It then stays at scale 0
// until it surfaces at 7 s.
constexpr float kSinkTime = 2.6f;
constexpr float kSunkTime = 4.6f;
constexpr float kRiseSeconds = 1.1f;
} // namespace

Ref<LakeRitual> LakeRitual::Build(const Ref<SceneObject>& parent, Vec3 position) {
    const auto ritual = parent->CreateChild("Ritual")->Add<LakeRitual>();
    // The pool waits at the given position; Play() slides it to the ritual's own origin, where the
    // card comes down.
    ritual->pool_ = ritual->Object()->CreateChild("Pool", position);
    TableParts::Picture(ritual->pool_, "Image/Props/Pool", kUp * 0.001f, {kPoolWidth, 0}, SortingOrders::kGround + 2);
    RoomEffects::Motes(ritual->pool_, "Bubble", Vec3(0), Vec2(0.6f, 0.3f) * kPoolWidth, kWater, 4);
    return ritual;
}

void LakeRitual::Play(const Ref<SceneObject>& card, const std::string& icon) {
    // Tweens left from the card's former place would fight the timeline for its position and
    // scale.
    Tween::KillAll(card);
    // A child of the ritual and not of the pool, whose scale grows to 2.2 and would swell the card
    // with it.
    card->SetParent(Object());
    const auto mark = TableParts::Picture(Object(), icon, kSurface, Vec2(kMarkSize), SortingOrders::kEffect);
    // With an empty icon the mark is still made but not drawn, so the timeline can fade and move
    // it without a separate case.
    mark->SetEnabled(!icon.empty());
    // Fully transparent at first; the fade starts when the card is gone at 4.6 s and takes half of
    // the 2 s sinking time, so the mark is complete at 5.6 s.
    mark->color.a = 0;
    mark->material.lighting = 0;
    constexpr float kSinkSeconds = kSunkTime - kSinkTime;

    const Tween timeline = Tween::Sequence(this);
    timeline.Insert(0, TweenLocalMove(pool_, Vec3(0), kAfloatTime).SetEase(Ease::InOutCubic))
        .Insert(0, TweenScale(pool_, kSpreadScale, kAfloatTime).SetEase(Ease::InOutCubic))
        .Insert(0, TweenJump(card, kSurface, 0.15f, 1, kAfloatTime))
        .InsertCallback(kAfloatTime, {this, &LakeRitual::Splash})
        .Insert(kAfloatTime, TweenSpin(card, {0, 720, 0}, kSunkTime - kAfloatTime).SetEase(Ease::InCubic))
        .Insert(kSinkTime, TweenScale(card, 0, kSinkSeconds).SetEase(Ease::InQuad))
        .InsertCallback(kSunkTime, {this, &LakeRitual::Splash})
        .Insert(kSunkTime, TweenFade(mark, 1, kSinkSeconds / 2))
        .InsertCallback(kSurfaceTime, {this,
                                       [this] {
                                           Splash();
                                           RoomEffects::Sparkle(Object(), kSurface, kWater);
                                           PlayRandomSoundAt("upgrade", kSurface);
                                       }})
        .Insert(kSurfaceTime, TweenScale(card, 1, kRiseSeconds).SetEase(Ease::OutBack))
        .Insert(kSurfaceTime, RoomEffects::HoldUp(card, kRiseSeconds))
        .Insert(kSurfaceTime, TweenMove(mark->Object(), kSurface - kRight * 0.2f, kRiseSeconds));
    // The first ripple comes at 1.4 + 0.7 = 2.1 s, then 2.8, 3.5 and so on below 7 s. The landing
    // itself is left out because Splash() already draws a ring there.
    for (float time = kAfloatTime + kRippleInterval; time < kSurfaceTime; time += kRippleInterval) {
        timeline.InsertCallback(time, {this, &LakeRitual::Ripple});
    }
}

void LakeRitual::Ripple() {
    const auto ring = TableParts::Picture(Object(), "Image/Effects/Ring", kUp * 0.002f, Vec2(1.6f, 1.05f) * kPoolWidth,
                                          SortingOrders::kShadow - 1);
    ring->color = kWater.WithAlpha(0.7f);
    // Grows from a tenth to full size in 1.8 s while it fades. A new ring comes each 0.7 s, so
    // about three of the regular ones overlap.
    ring->Object()->SetLocalScale(0.1f);
    TweenScale(ring->Object(), 1, kRippleSeconds);
    // The ring destroys its own object once it is invisible; otherwise spent rings would pile up
    // under the ritual.
    TweenFade(ring, 0, kRippleSeconds).OnComplete({ring->Object(), &SceneObject::Destroy});
}

void LakeRitual::Splash() {
    Ripple();
    PlayRandomSoundAt("water", kSurface);
}
