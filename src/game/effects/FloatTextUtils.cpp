/*
 * Plays the motions of a floating text and then gives up its element. The motions are coroutines
 * over one shared helper, which starts a fade, a shrink and a vertical move side by side and
 * returns the move alone to wait for. When that move is over the element goes back to the panel's
 * pool, or is destroyed if the scene has no panel.
 */
#include "game/effects/FloatTextUtils.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/BuffUIElement.h"
#include "game/effects/FloatTextUI.h"

namespace Game::UI {

namespace {

constexpr float kFadeIn = 0.2f;
constexpr float kPopScale = 2;
constexpr float kRestScale = 1.2f;
constexpr float kPopSeconds = 0.3f;

struct Drift {
    float height;
    float seconds;
    float hold;
    float fadeOut;
};
// The fade takes 0.2 + 1 + 0.2 = 1.4 s, so the text is gone before the 1.5 s move ends and the
// element is given back.
constexpr Drift kRise{.height = 70, .seconds = 1.5f, .hold = 1, .fadeOut = 0.2f};
constexpr Drift kSink{.height = -50, .seconds = 1, .hold = 1, .fadeOut = 0.2f};
// Here 0.2 + 0.6 + 1.2 = 2 s, so the fade lasts exactly as long as the move.
constexpr Drift kWave{.height = 50, .seconds = 2, .hold = 0.6f, .fadeOut = 1.2f};

constexpr int kWaveScatter = 30;
constexpr float kWaveWidth = 20;
// In radians per second: one sway takes 2π / 6, about 1.05 s, so a text sways nearly twice in its
// 2 s.
constexpr float kWaveRate = 6;

// Returns the vertical move.
Tween StartDrift(const Ref<Text>& text, const Drift& drift) {
    Tween::Sequence(text)
        .Append(TweenFade(text, 1, kFadeIn))
        .AppendInterval(drift.hold)
        .Append(TweenFade(text, 0, drift.fadeOut));
    text->Object()->SetLocalScale(kPopScale);
    TweenScale(text->Object(), kRestScale, kPopSeconds);
    return TweenLocalMove(text->Object(), Axis::Y, drift.height, drift.seconds).SetEase(Ease::Linear);
}

void Finish(const Ref<BuffUIElement>& element) {
    if (const auto panel = FloatTextUI::Instance()) {
        panel->Recycle(element);
    } else {
        element->Object()->Destroy();
    }
}

} // namespace

Vec2 FloatTextUtils::RandomAddtionPos(int rangeX, int rangeY) {
    const int x = LookRandom().Range(-rangeX, rangeX);
    return {x, LookRandom().Range(-rangeY, rangeY)};
}

Vec2 FloatTextUtils::GetTargetAnchoredPos(const Ref<SceneObject>& element, Vec3 worldPos) {
    // The element must already have a parent, whose space the result is in.
    return element->Parent()->InverseTransformPoint(Vec3(Canvas::WorldToCanvas(worldPos), 0));
}

Routine FloatTextUtils::Anim_TextUp(Ref<BuffUIElement> element) {
    co_await StartDrift(element->text, kRise);
    Finish(element);
}

Routine FloatTextUtils::Anim_TextDown(Ref<BuffUIElement> element) {
    co_await StartDrift(element->text, kSink);
    Finish(element);
}

Routine FloatTextUtils::Anim_TextWaveUp(Ref<BuffUIElement> element) {
    const auto label = element->text->Object();
    // Placed before the drift starts, so that the rise sets out from the scattered height.
    label->SetLocalPosition(Vec3(RandomAddtionPos(kWaveScatter, kWaveScatter), 0));
    const Tween rise = StartDrift(element->text, kWave);
    // A random phase keeps texts that start together from swaying in step.
    const float phase = LookRandom().Range(0.f, 100.f);
    for (float elapsed = 0; elapsed < kWave.seconds;) {
        elapsed += Time::RealDelta();
        // Sets x but hands y back as it was found, because the rise is moving y at the same time.
        label->SetLocalPosition({kWaveWidth * std::sin(phase + kWaveRate * elapsed), label->LocalPosition().y, 0});
        co_await NextFrame();
    }
    // The loop keeps its own count of real time, so the rise may still be running; the element
    // must not be reused before it ends.
    co_await rise;
    Finish(element);
}

} // namespace Game::UI
