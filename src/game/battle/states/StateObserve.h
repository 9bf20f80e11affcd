#pragma once
// A view for studying the enemies: their ranges show under the pointer, and no card can be picked.

#include "framework/fsm/MonoBaseState.h"

class VirtualCamera;

class StateObserve final : public MonoBaseState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit(Ref<MonoBaseState> nextState) override;

    Ref<VirtualCamera> virtualCamera;
};
