/*
 * Moves a coin along a cubic curve, one step per frame, and reports when it has arrived. Play
 * starts the Fly routine, which gets its path once from ArcOf and then sets position, scale and
 * alpha from the elapsed share of the time. The object needs a UiImage for the fading.
 */
#include "game/effects/CoinFlyItem.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiImage.h"
#include "game/effects/Bezier.h"

namespace {

constexpr float kShortestFlight = 0.01f;

Bezier ArcOf(const CoinFlyItem::Flight& flight) {
    const Vec2 way = flight.end - flight.start;
    // Start and end may coincide, and a zero vector has no direction to normalise.
    const Vec2 along = glm::dot(way, way) > 0.001f ? Normalized(way) : Vec2(0, 1);
    const Vec2 side = Vec2(-along.y, along.x) * flight.sideOffset;
    const Vec2 lift(0, flight.arcHeight);
    // From (0, 0) to (100, 0) with arcHeight 50 and sideOffset 10, the control points are (28, 60)
    // and (72, 26): a steep rise and a flatter approach.
    return {flight.start, flight.start + 0.28f * way + lift + side,
            flight.start + 0.72f * way + 0.45f * lift + 0.35f * side, flight.end};
}

} // namespace

void CoinFlyItem::Play(const Flight& flight, Callback<void(Ref<CoinFlyItem>)> onComplete) {
    // A flight cut short here does not call its onComplete.
    StopAllRoutines();
    StartRoutine(Fly(flight, std::move(onComplete)));
}

Routine CoinFlyItem::Fly(Flight flight, Callback<void(Ref<CoinFlyItem>)> onComplete) {
    const Bezier path = ArcOf(flight);
    const float duration = std::max(flight.duration, kShortestFlight);
    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    // Bright for most of the way, so that the coins are seen to arrive.
    const Curve fade = Curve::Linear(0.75f, 1, 1, 0);
    const auto image = Object()->Get<UiImage>();
    for (float elapsed = 0; elapsed < duration;) {
        // Time is added before drawing, so the last pass has t = 1 and the coin is shown at its
        // end before onComplete runs.
        elapsed += Time::RealDelta();
        const float t = Clamp01(elapsed / duration);
        Object()->SetPosition(Vec3(path.At(ease.Evaluate(t)), 0));
        Object()->SetLocalScale(Lerp(flight.startScale, flight.endScale, ease.Evaluate(t)));
        image->color.a = fade.Evaluate(t);
        co_await NextFrame();
    }
    onComplete(this);
}
