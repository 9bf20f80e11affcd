#pragma once
// The state machine whose states are plain objects, which it owns.

#include "framework/fsm/StateMachine.h"

namespace Quillon::FSM {

class NonMonoFSM;

using NonMonoTransition = Transition;

class NonMonoBaseState : public Tracked {
public:
    void SetOwner(Ref<NonMonoFSM> owner) { fsm = std::move(owner); }

    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit(Shared<NonMonoBaseState> nextState) = 0;

protected:
    Ref<NonMonoFSM> fsm;
};

class NonMonoFSM : public StateMachine<NonMonoBaseState, Shared> {
public:
    // Throws when there is no state of class T.
    template <class T>
    void InitDefaultState() {
        if (stateList.empty()) throw std::logic_error("stateList is null");
        RegisterStates(this);
        Begin(GetState<T>());
    }

    // True only when the key holds a T.
    template <class T>
    bool TryGetValue(const std::string& key, T& value) const {
        return ReadValue(key, value);
    }

    // Told of refused switches.
    Callback<void(const std::string&)> Logger;

private:
    void ReportRefusal(const std::string& text) override { Logger(text); }
};

} // namespace Quillon::FSM
