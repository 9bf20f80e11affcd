#pragma once
// Named animation states of one object. Each state is a function that makes its tween, so a timeline is a state whose
// tween is a sequence. Entering a state kills the tween of the one before.

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Animator : public Component {
public:
    // A state that only sets values may return an empty tween. With `next`, that state follows when this one is over.
    void AddState(const std::string& name, std::function<Tween()> animation, std::string next = "");

    // Plays the state from its start and returns its tween, for awaiting. An unknown name is a logged error.
    Tween Play(const std::string& name);
    void Stop();
    const std::string& CurrentState() const { return current_; }
    bool IsPlaying() const { return playing_.IsActive(); }

    // Raised with the state's name when it has played to its end.
    Signal<std::string> onFinished;

private:
    struct State {
        std::function<Tween()> animation;
        std::string next;
    };

    void Finish();

    OrderedMap<std::string, State> states_;
    std::string current_;
    Tween playing_;
    Tween ending_;
};
