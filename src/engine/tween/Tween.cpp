/*
 * Tweens live as shared states in one list, and the Tween methods change them through weak
 * handles. StepAll adds the frame's time to each top-level tween and calls Seek, which begins the
 * tween if needed and works out its cycle and progress. Show then eases the progress, writes the
 * value and seeks the children of a sequence, so nested tweens take their time from their parent.
 * End marks a state as over, but StepAll erases it after its walk, so that callbacks can end
 * tweens during a step.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/FramePacing.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

struct TweenState {
    struct Child {
        float start;
        Shared<TweenState> tween;
    };

    Lifeline target;
    // Matched by prefix in Begin; empty for delays and sequences, which therefore silence nothing.
    std::string property;
    std::function<Tween::Writer()> begin;
    Tween::Writer write;
    std::function<float(float)> ease; // none is linear
    std::vector<Child> children;      // in order of start
    Action onStart, onComplete, onEnd;

    float duration = 0;
    float delay = 0;
    float lastAppendedAt = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool ambient = false;
    // Set once a sequence has taken this tween in: StepAll then passes over it, and reaching its
    // end does not end it.
    bool nested = false;

    double elapsed = 0;
    int cycle = 0;
    bool begun = false;
    // A newer tween has taken over the property. This one still runs its time and callbacks but
    // writes nothing.
    bool silenced = false;
    // The final progress has been shown. Unlike ended, this can be undone, by rewinding or by
    // seeking back.
    bool atEnd = false;
    bool ended = false;
};

namespace {

// Summed frame times can fall a hair short of a length; this stops that from costing another
// frame.
constexpr double kClockTolerance = 1e-6;
constexpr float kEndless = std::numeric_limits<float>::infinity();

// Every tween that has not ended, those inside sequences too, oldest first.
std::vector<Shared<TweenState>> tweens;

float TotalDuration(const TweenState& tween) {
    // The delay counts once, not for each loop: a delay of 1 and three loops of 0.5 make 2.5.
    return tween.loops < 0 ? kEndless : tween.delay + tween.duration * static_cast<float>(tween.loops);
}

void Raise(const Action& action) {
    if (action) Guarded(action.Source(), action);
}

void End(TweenState& tween) {
    // The flag is set before any callback runs, so killing the tween again from its own onEnd does
    // nothing.
    if (std::exchange(tween.ended, true)) return;
    for (const auto& child : tween.children) End(*child.tween);
    if (!tween.target.IsCut()) Raise(tween.onEnd);
}

void Begin(TweenState& tween) {
    if (!tween.property.empty()) {
        for (const auto& other : tweens) {
            // A new "position" silences a running "position0", but a new "position0" leaves a
            // running "position" alone. The tween itself has not begun yet, so it cannot match.
            if (other->begun && other->target == tween.target && other->property.starts_with(tween.property)) {
                other->silenced = true;
            }
        }
    }
    tween.begun = true;
    Raise(tween.onStart);
    // Comes after onStart, so the starting values include whatever that callback changed.
    if (tween.begin) tween.write = tween.begin();
}

// Readies the children of a looping sequence for another pass.
void Rewind(TweenState& sequence) {
    for (const auto& child : sequence.children) {
        child.tween->begun = child.tween->atEnd = child.tween->silenced = false;
        child.tween->cycle = 0;
        child.tween->begin = nullptr; // every pass starts from the values of the first
        Rewind(*child.tween);
    }
}

void Seek(TweenState& tween, double time);

void Show(TweenState& tween, float progress) {
    if (tween.ease) progress = tween.ease(progress);
    if (tween.write && !tween.silenced) tween.write(progress);
    // By index: a callback may add to its own sequence.
    for (std::size_t i = 0; i < tween.children.size() && !tween.ended; ++i) {
        // A sequence only ever gains children, and keeps each, so this one outlives the seek even if the list moves.
        const TweenState::Child& child = tween.children[i];
        TweenState& state = *child.tween;
        // In a sequence 2 long, progress 0.5 puts a child that starts at 0.75 at its own time
        // 0.25. At full progress the children are sent to their very end, whatever rounding would
        // make of the product.
        Seek(state, progress >= 1 ? kEndless : progress * tween.duration - child.start);
    }
}

float ProgressOf(const TweenState& tween, int cycle, float withinCycle) {
    // In a Yoyo's second cycle, 0.25 of the way through shows progress 0.75.
    return tween.loopType == LoopType::Yoyo && cycle % 2 == 1 ? 1 - withinCycle : withinCycle;
}

// Shows the tween as it is `time` seconds after it was started.
void Seek(TweenState& tween, double time) {
    if (tween.target.IsCut()) End(tween);
    // A tween that has begun is still shown at a time before its start, which is how a sequence
    // running backwards returns its children to their first values.
    if (tween.ended || (time < tween.delay && !tween.begun)) return;
    const bool done = std::isinf(time) || time + kClockTolerance >= TotalDuration(tween);
    // A sequence keeps seeking children that are over; returning here avoids a second onComplete
    // and leaves the property to later children.
    if (done && tween.atEnd) return;
    const auto pinned = tween.target.Get() ? tween.target.Get()->Pin() : nullptr;
    if (!tween.begun) Begin(tween);
    if (tween.ended) return;

    // With a delay of 1 and a duration of 0.5, time 2.2 gives 2.4 cycles: cycle 2, 0.4 of the way
    // through. A zero duration would divide by zero, so it counts as cycle 0.
    const double cycles = tween.duration > 0 ? std::max(0.0, time - tween.delay) / tween.duration : 0;
    const int cycle = done ? std::max(tween.loops - 1, 0) : FloorToInt(cycles);
    if (cycle > tween.cycle && !tween.children.empty()) {
        // Finishes the pass being left before the next one shows, so children that this frame
        // jumped over still run and raise their callbacks.
        Show(tween, ProgressOf(tween, tween.cycle, 1));
        if (tween.loopType == LoopType::Restart) Rewind(tween);
    }
    tween.cycle = cycle;
    tween.atEnd = done;
    Show(tween, ProgressOf(tween, cycle, done ? 1 : static_cast<float>(cycles - cycle)));
    if (!done || tween.ended) return;
    Raise(tween.onComplete);
    // A nested tween stays open so that its sequence can play it again; it ends with the sequence.
    if (!tween.nested) End(tween);
}

void SeekGuarded(TweenState& tween, double time) {
    // A tween whose step failed is ended, so that it does not fail again each frame.
    if (!Guarded("a tween", [&] { Seek(tween, time); })) End(tween);
}

// Returns a list of its own, because ending these tweens raises callbacks that may add to the
// shared one. A null target matches nothing.
std::vector<Shared<TweenState>> TweensOf(const Tween::Target& target) {
    std::vector<Shared<TweenState>> found;
    for (const auto& tween : tweens) {
        if (target && tween->target == target.GetLifeline() && !tween->ended && !tween->atEnd) found.push_back(tween);
    }
    return found;
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // A handle whose tween is over changes nothing, and returning the handle keeps calls
    // chainable.
    if (const auto state = state_.lock(); state && !state->ended) change(*state);
    return *this;
}

Tween Tween::Custom(const Target& target, std::string property, float duration, std::function<Writer()> begin) {
    const auto state = MakeShared<TweenState>();
    state->target = target.GetLifeline();
    state->property = std::move(property);
    state->duration = std::max(duration, 0.f);
    state->begin = std::move(begin);
    // Listed at once, so a tween starts by itself at a coming step unless a sequence takes it in
    // first.
    tweens.push_back(state);
    return Tween(state).SetEase(Ease::OutQuad);
}

Tween Tween::Delayed(const Target& target, float delay, Action action) {
    return Custom(target, "", delay, nullptr).OnComplete(std::move(action));
}

Tween Tween::Sequence(const Target& target) {
    return Custom(target, "", 0, nullptr).With([](TweenState& state) { state.ease = nullptr; });
}

Tween Tween::Append(const Tween& tween) const {
    // After appending lengths 1 and 0.5, the second starts at 1. Joining a tween of length 2
    // starts it at 1 too, and the sequence grows to 3.
    return With([&](TweenState& state) { Insert(state.lastAppendedAt = state.duration, tween); });
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenState& state) { Insert(state.lastAppendedAt, tween); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
    return With([&](TweenState& state) {
        const auto child = tween.state_.lock();
        if (!child || child->ended) return;
        child->nested = true;
        // A child that looped without end would give the sequence an infinite length, so it plays
        // once.
        child->loops = std::max(child->loops, 1);
        // Children with the same start keep the order in which they were inserted.
        const auto place = std::ranges::upper_bound(state.children, time, {}, &TweenState::Child::start);
        state.children.insert(place, {time, child});
        // The child's length is measured now, so its delay and loops must be set before it is
        // inserted.
        state.duration = std::max(state.duration, time + TotalDuration(*child));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) {
        state.lastAppendedAt = state.duration;
        state.duration += std::max(seconds, 0.f);
    });
}

Tween Tween::AppendCallback(Action action) const {
    // The delayed tween is made inside With, so that a sequence already over does not leave a
    // callback running on its own.
    return With([&](TweenState&) { Append(Delayed(nullptr, 0, std::move(action))); });
}

Tween Tween::InsertCallback(float time, Action action) const {
    return With([&](TweenState&) { Insert(time, Delayed(nullptr, 0, std::move(action))); });
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](TweenState& state) { state.ease = [=](float t) { return Evaluate(ease, t, overshoot); }; });
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
    return With([&](TweenState& state) { state.ease = std::move(ease); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](TweenState& state) {
        state.loops = loops == 0 ? 1 : loops;
        state.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::SetAmbient(bool ambient) const {
    return With([&](TweenState& state) { state.ambient = ambient; });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::OnEnd(Action action) const {
    return With([&](TweenState& state) { state.onEnd = std::move(action); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && !state->ended && !state->target.IsCut();
}

float Tween::Duration() const {
    const auto state = state_.lock();
    return state ? TotalDuration(*state) : 0;
}

void Tween::Kill() const { With(End); }

void Tween::Complete() const {
    With([](TweenState& state) {
        // Endless loops have no last state to show, so they just end where they are.
        if (state.loops > 0) SeekGuarded(state, kEndless);
        // Needed for a nested tween, which Seek leaves open; for others this second call does
        // nothing.
        End(state);
    });
}

Wait Tween::operator co_await() const {
    // Waiting is over however the tween ends, by being killed as well.
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::KillAll(const Target& target) {
    for (const auto& tween : TweensOf(target)) End(*tween);
}

void Tween::CompleteAll(const Target& target) {
    for (const auto& tween : TweensOf(target)) Tween(tween).Complete();
}

bool Tween::IsTweening(const Target& target) { return !TweensOf(target).empty(); }

bool Tween::IsTweeningAmbiently(const Target& target) {
    return std::ranges::any_of(TweensOf(target), [](const auto& tween) { return tween->ambient && tween->begun; });
}

void Tween::StepAll() {
    // Those that a callback makes during this step wait for the next.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference is to the state, not to its slot in the list, so it holds when a callback
        // adds a tween and the list moves.
        TweenState& tween = *tweens[i];
        if (tween.nested || tween.ended) continue;
        if (tween.target.IsCut()) End(tween);
        tween.elapsed += tween.unscaled ? Time::RealDelta() : Time::Delta();
        // One that still waits out its delay shows nothing yet.
        if (!tween.ambient && (tween.begun || tween.elapsed + kClockTolerance >= tween.delay)) FramePacing::Changed();
        const FramePacing::AmbientScope scope(tween.ambient);
        SeekGuarded(tween, tween.elapsed);
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->ended; });
}

// Drops the states without raising onEnd.
void Tween::Clear() { tweens.clear(); }
