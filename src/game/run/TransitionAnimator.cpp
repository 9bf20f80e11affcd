/*
 * Drops or grows props into view and takes them away again, with staggered starts. InitAll has to
 * run first, because it hides each prop and records the resting position that falling props land
 * on and rise from. Entry and exit both wait out a delay, and leaving_ tells a pending entry that
 * an exit has been asked for since.
 */
#include "game/run/TransitionAnimator.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/GameManager.h"

namespace {

constexpr float kEnterSeconds = 1;
constexpr float kEnterHeight = 1;
constexpr float kLeaveSeconds = 0.8f;
constexpr float kLeaveHeight = 2;
constexpr float kLongestDelay = 0.4f;

} // namespace

TransitionAnimator::List TransitionAnimator::InitAll(const Ref<SceneObject>& root) {
    List props = root->GetAllInChildren<TransitionAnimator>();
    for (const auto& prop : props) prop->Init();
    return props;
}

void TransitionAnimator::AllIn(const List& props) {
    for (const auto& prop : props) {
        if (prop) prop->AnimIn(kEnterSeconds, kEnterHeight, LookRandom().Range(0.f, kLongestDelay));
    }
}

void TransitionAnimator::AllOut(const List& props) {
    for (const auto& prop : props) {
        if (prop) prop->AnimOut(kLeaveSeconds, kLeaveHeight, LookRandom().Range(0.f, kLongestDelay));
    }
}

void TransitionAnimator::Init() {
    originPosition = Object()->Position();
    Object()->SetActive(false);
}

void TransitionAnimator::AnimIn(float duration, float enterHeight, float delayTime) {
    leaving_ = false;
    const auto appear = [this, duration, enterHeight] {
        // Checked when the delay ends, not when it starts: a prop told to leave in between would
        // otherwise still pop up.
        if (leaving_) return;
        Object()->SetActive(true);
        if (type == AnimationType::Grow) {
            // Read before the scale is zeroed, as it is the size to grow back to. Only x is used,
            // so the prop comes back evenly scaled.
            const float scale = Object()->LocalScale().x;
            Object()->SetLocalScale(0);
            TweenScale(Object(), scale, duration).SetEase(Ease::InOutBounce);
        } else {
            Object()->SetPosition(originPosition + kUp * enterHeight);
            TweenMove(Object(), originPosition, duration).SetEase(Ease::OutBounce);
        }
    };
    GameManager::Instance()->Delay(delayTime, {this, appear});
}

void TransitionAnimator::AnimOut(float duration, float leaveHeight, float delayTime) {
    leaving_ = true;
    StartRoutine(Leave(duration, leaveHeight, delayTime));
}

Routine TransitionAnimator::Leave(float duration, float leaveHeight, float delayTime) {
    co_await Seconds(delayTime);
    // An entry tween may still be running, and it would write the same position or scale as the
    // exit.
    Tween::KillAll(Object());
    if (type == AnimationType::Grow) {
        TweenScale(Object(), 0, duration / 2);
        co_return;
    }
    co_await TweenMove(Object(), originPosition + kUp * leaveHeight, duration);
    Object()->SetActive(false);
}
