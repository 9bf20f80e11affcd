#pragma once
// The state machine whose states are scene components. Its owner holds it as a member and fills `stateList`.

#include "engine/core/Log.h"
#include "framework/fsm/MonoBaseState.h"
#include "framework/fsm/StateMachine.h"

namespace Quillon::FSM {

class MonoFSM : public StateMachine<MonoBaseState, Ref> {
public:
    // Without a state of class T the machine stays idle.
    template <class T>
    void InitDefaultState() {
        RegisterStates(this);
        Begin(Find(typeid(T)));
    }

    // True when the key exists, even if its value is no T.
    template <class T>
    bool TryGetValue(const std::string& key, T& value) const {
        return ReadValue(key, value) || ValueDic.Contains(key);
    }

private:
    void ReportRefusal(const std::string& text) override { Log::Info("{}", text); }
};

} // namespace Quillon::FSM

using Quillon::FSM::MonoFSM;
