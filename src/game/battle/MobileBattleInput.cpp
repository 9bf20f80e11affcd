/*
 * Turns the raw touch list into one swipe result per frame, kept in a function-local static that
 * both queries share. The first query of a frame advances the state and later ones read the stored
 * direction, so asking for both ways neither repeats the work nor uses up the swipe. A finger is
 * remembered when it comes down and judged when it lifts, which takes a query in each frame
 * between.
 */
#include "game/battle/MobileBattleInput.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "game/cards/IDraggable.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr float kSwipeThresholdPixels = 80;

struct SwipeState {
    std::int64_t frame = -1;
    // Where the followed finger came down.
    std::optional<Touch> start;
    // Up the screen is 1, down -1.
    int direction = 0;
};

bool IsDragTouchStart(Vec2 position) {
    const RaycastHit hit = Physics::RaycastScreen(position, Layer::Card);
    const Ref<IDraggable> draggable = hit ? hit.object->GetInParent<IDraggable>() : nullptr;
    return draggable && draggable->IsDraggable();
}

bool IsBlocked(const Touch& touch) { return !MyInput::IsEnabled() || PointerEvents::IsOverUi(touch.position); }

int DirectionOf(Vec2 travel) {
    // A travel of (30, 100) gives 1 and (30, -100) gives -1; (100, 90) is more sideways than
    // upright and gives 0.
    if (std::abs(travel.y) < kSwipeThresholdPixels || std::abs(travel.y) <= std::abs(travel.x)) return 0;
    return travel.y > 0 ? 1 : -1;
}

int SwipeOfThisFrame() {
    static SwipeState state;
    if (state.frame == Time::Frame()) return state.direction;
    // A touch that was not watched throughout may be another one with the same finger.
    if (state.frame != Time::Frame() - 1) state.start.reset();
    state.frame = Time::Frame();
    // Cleared each frame, so a swipe is reported only in the frame of its end.
    state.direction = 0;

    const auto& touches = Input::Touches();
    const auto began = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
    if (began != touches.end()) {
        // A finger that comes down blocked or on a draggable card also drops the one followed so
        // far.
        state.start = IsBlocked(*began) || IsDragTouchStart(began->position) ? std::nullopt : std::optional(*began);
    }
    if (!state.start) return 0;
    const auto followed = std::ranges::find(touches, state.start->fingerId, &Touch::fingerId);
    if (followed == touches.end()) return 0;
    if (followed->phase == TouchPhase::Ended || followed->phase == TouchPhase::Canceled) {
        // Asked again at the end: a swipe that finishes over the interface counts for nothing.
        if (!IsBlocked(*followed)) state.direction = DirectionOf(followed->position - state.start->position);
        state.start.reset();
    }
    return state.direction;
}

} // namespace

bool MobileBattleInput::Forward() { return SwipeOfThisFrame() > 0; }
bool MobileBattleInput::BackWard() { return SwipeOfThisFrame() < 0; }
