#pragma once
// A handle to a running animation of a value, or to a sequence of them. The engine owns the animation: it starts by
// itself, and ends when it completes, is killed, or its target is destroyed. Every operation on an ended or empty
// handle does nothing. `co_await tween` waits for its end. Shortcuts for scene objects are in TransformTweens.h.

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

enum class LoopType { Restart, Yoyo };

struct TweenState;

class Tween {
public:
    using Target = Ref<const Tracked>;
    // Receives the eased progress: 0 at the start, 1 at the end.
    using Writer = std::function<void(float)>;
    static constexpr int kForever = -1;

    Tween() = default;

    // The general form: `begin` is called when the tween starts moving and returns what writes the value.
    // Starting silences older tweens of that target whose property begins with this one's name; they still run to
    // their end and call back. An unnamed property silences nothing. A tween made for a destroyed target never runs.
    static Tween Custom(const Target& target, std::string property, float duration, std::function<Writer()> begin);

    // From whatever `get` answers at the start to `end`. T is a float, vector, colour or rotation.
    template <class T, class Getter, class Setter>
    static Tween To(const Target& target, std::string property, Getter get, Setter set, T end, float duration) {
        return Custom(target, std::move(property), duration, [=]() -> Writer {
            return [set, end, start = T(get())](float t) { set(t == 1 ? end : T(LerpUnclamped(start, end, t))); };
        });
    }
    // Between two given values.
    template <class T, class Setter>
    static Tween Value(const Target& target, T start, T end, float duration, Setter set) {
        return To(target, "", [start] { return start; }, set, end, duration);
    }
    static Tween Delayed(const Target& target, float delay, Action action);

    // An empty sequence to fill in this frame. A tween put into it is played by it, and kills of its own target
    // still reach it.
    static Tween Sequence(const Target& target = nullptr);
    // After everything so far.
    Tween Append(const Tween& tween) const;
    // Together with the last one appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float time, Action action) const;

    // The default is OutQuad, and Linear for a sequence.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    // Any bend of the progress: 0 at 0 and 1 at 1.
    Tween SetEase(std::function<float(float)> ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Runs on real time, whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    // Only shapes standing motion, such as a pulse that loops until the player acts: while it runs, the window may
    // rest at a few frames a second (see FramePacing). Set on a whole sequence, not on what is put into one.
    Tween SetAmbient(bool ambient = true) const;
    Tween OnStart(Action action) const;
    Tween OnComplete(Action action) const;
    // Called however it ends, after OnComplete; but not once its target is destroyed.
    Tween OnEnd(Action action) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Seconds from start to end, with delay and loops.
    float Duration() const;
    // Stops where it is, without OnComplete.
    void Kill() const;
    // Jumps to the end, with the callbacks on the way. An endless tween is killed.
    void Complete() const;
    Wait operator co_await() const;

    static void KillAll(const Target& target);
    static void CompleteAll(const Target& target);
    static bool IsTweening(const Target& target);
    // Whether one that shapes standing motion only is moving it now.
    static bool IsTweeningAmbiently(const Target& target);

    // Only the engine calls these.
    static void StepAll();
    static void Clear();

private:
    explicit Tween(const Shared<TweenState>& state) : state_(state) {}
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state_;
};
