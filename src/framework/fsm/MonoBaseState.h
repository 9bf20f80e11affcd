#pragma once
// A state of a MonoFSM. It is a scene component, owned by its object.

#include "engine/scene/Component.h"

namespace Quillon::FSM {

class MonoFSM;

class MonoBaseState : public Component {
public:
    void SetOwner(Ref<MonoFSM> owner) { fsm = std::move(owner); }

    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit(Ref<MonoBaseState> nextState) = 0;

protected:
    Ref<MonoFSM> fsm;
};

} // namespace Quillon::FSM

using Quillon::FSM::MonoBaseState;
