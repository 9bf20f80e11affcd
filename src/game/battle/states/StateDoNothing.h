#pragma once
// The state of a battle that is being left.

#include "framework/fsm/MonoBaseState.h"

class StateDoNothing final : public MonoBaseState {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit(Ref<MonoBaseState>) override {}
};
