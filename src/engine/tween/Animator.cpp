/*
 * Play runs a state's tween beside a delayed one of the same length, whose completion calls Finish
 * to enter the next state and then raise onFinished.
 */
#include "engine/tween/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

void Animator::AddState(const std::string& name, std::function<Tween()> animation, std::string next) {
    states_[name] = {std::move(animation), std::move(next)};
}

Tween Animator::Play(const std::string& name) {
    const State* state = states_.Find(name);
    if (!state) {
        Log::Error("'{}' has no animation state '{}'.", Object()->name, name);
        return {};
    }
    Stop();
    current_ = name;
    playing_ = state->animation();
    // The length is read once, here; a state that loops without end never reaches Finish.
    ending_ = Tween::Delayed(this, playing_.Duration(), {this, &Animator::Finish});
    return playing_;
}

void Animator::Stop() {
    playing_.Kill();
    ending_.Kill();
}

void Animator::Finish() {
    const std::string finished = current_;
    if (const std::string next = states_[finished].next; !next.empty()) Play(next);
    onFinished.Invoke(finished);
}
