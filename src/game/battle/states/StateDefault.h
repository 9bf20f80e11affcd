#pragma once
// The board view, in which a battle opens: the table and the opponent, with the hand fanned out below.

#include "framework/fsm/MonoBaseState.h"
#include "game/battle/states/HandPicker.h"

class CameraGroup;

class StateDefault final : public MonoBaseState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit(Ref<MonoBaseState> nextState) override;

    Ref<CameraGroup> DefaultCamera;

private:
    HandPicker picker_{1.2f};
};
