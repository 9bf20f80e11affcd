#pragma once
// The resolution of a turn: queues the turn-start hook, every card's turn and the turn-end hook on the global command
// sequence, and ends in the hand view.

#include "framework/fsm/MonoBaseState.h"
#include "game/cards/CardsFwd.h"

class BattleUImanager;
class VirtualCamera;

class StateBattle final : public MonoBaseState {
public:
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit(Ref<MonoBaseState> nextState) override;
    void OnDisable() override;

    // The speed of the resolutions that start from now on.
    static void SetBattleTimeScale(float value);
    // One card's turn: its skills by priority, until one breaks the chain or the card dies.
    static Routine ExecuteOneCardSkill(Ref<CardDriver> driver, Shared<SkillExecuteContext> context);

    Ref<VirtualCamera> virtualCamera;
    Ref<BattleUImanager> battleUImgr;

private:
    void Execute();
    template <class Message>
    Routine RunHook();
    void TakeInput();
    void Finish();

    static inline float battleTimeScale_ = 1;
};
