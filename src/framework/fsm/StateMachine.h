#pragma once
// What both state machines share: one state per class, transitions between classes, and a blackboard. `Handle` is how
// a state is held. The machine's owner calls Update once a frame.

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"

namespace Quillon::FSM {

struct Transition {
    const std::type_index FromType;
    const std::type_index ToType;
    const Callback<bool()> Condition;
    // Called after the switch that this transition made.
    Action OnTransitionEnd;
};

template <class State, template <class> class Handle>
class StateMachine : public Tracked {
public:
    bool IsInitialized() const { return stateDic.has_value(); }
    Handle<State> GetCurrentState() const { return curState; }
    // By exact class: a subclass is another state.
    bool IsCurrentType(std::type_index type) const { return curState && TypeOf(*curState) == type; }
    template <class T>
    bool IsCurrentType() const {
        return IsCurrentType(typeid(T));
    }

    // Throws when there is no state of that class.
    template <class T>
    Handle<T> GetState() const {
        const Handle<State> state = Find(typeid(T));
        if (!state) throw std::logic_error("State type not found: " + TypeName(typeid(T)));
        return SharedFrom(static_cast<T*>(&*state));
    }

    // Switching to the current state does nothing.
    virtual void SwitchState(Handle<State> nextState) {
        if (!nextState) throw std::invalid_argument("nextState");
        if (nextState == curState) return;
        if (curState) curState->OnExit(nextState);
        curState = nextState;
        nextState->OnEnter();
    }
    // Returns the state, or none when a second switch since the last Update is refused.
    template <class T>
    Handle<T> SwitchState(bool IsAbleToSwitchAtSameFrame = true) {
        if (flag && !IsAbleToSwitchAtSameFrame) {
            ReportRefusal("同一帧不能多次切换");
            return nullptr;
        }
        flag = true;
        Handle<T> state = GetState<T>();
        SwitchState(Handle<State>(state));
        return state;
    }

    template <class TFrom, class TTo>
    Shared<Transition> AddTransition(Callback<bool()> condition) {
        return transitions.emplace_back(MakeShared<Transition>(Transition{typeid(TFrom), typeid(TTo), condition}));
    }

    // Fires the first transition that holds, if any, and then updates the current state.
    void Update() {
        if (!curState) return;
        for (const auto& transition : std::vector(transitions)) {
            if (!IsCurrentType(transition->FromType) || !transition->Condition()) continue;
            const Handle<State> target = Find(transition->ToType);
            if (!target) continue;
            SwitchState(target);
            transition->OnTransitionEnd();
            break;
        }
        curState->OnUpdate();
        flag = false;
    }

    void SetValue(const std::string& str, std::any obj) { ValueDic[str] = std::move(obj); }

    std::vector<Handle<State>> stateList;

protected:
    virtual void ReportRefusal(const std::string& text) = 0;

    template <class Machine>
    void RegisterStates(Machine* owner) {
        stateDic.emplace();
        for (const Handle<State>& state : stateList) {
            if (Find(TypeOf(*state))) throw std::logic_error("Two states of class " + TypeName(TypeOf(*state)));
            state->SetOwner(owner);
            (*stateDic)[TypeOf(*state)] = state;
        }
    }
    void Begin(Handle<State> state) {
        curState = state;
        if (state) state->OnEnter();
    }
    Handle<State> Find(std::type_index type) const { return stateDic ? stateDic->GetOr(type) : nullptr; }

    // Gives `value` what is stored under the key, or T's default. Returns whether a T was stored.
    template <class T>
    bool ReadValue(const std::string& key, T& value) const {
        const T* stored = std::any_cast<T>(ValueDic.Find(key));
        value = stored ? *stored : T();
        return stored != nullptr;
    }

    OrderedMap<std::string, std::any> ValueDic;

private:
    static const std::type_info& TypeOf(const State& state) { return typeid(state); }

    std::optional<OrderedMap<std::type_index, Handle<State>>> stateDic;
    Handle<State> curState;
    bool flag = false;
    std::vector<Shared<Transition>> transitions;
};

} // namespace Quillon::FSM

using Quillon::FSM::Transition;
