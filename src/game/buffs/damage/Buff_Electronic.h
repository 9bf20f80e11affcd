#pragma once
// "Electricity": discharges into its card and a few random cards of the same side when the turn ends, when the card
// dies, or on demand; but only once between two of the card's own turns.

#include "game/buffs/Debuff.h"

namespace Game::Cards::Buff {

class Buff_Electronic final : public Debuff {
public:
    void OnAdd() override;
    void OnDriverBind(Ref<CardDriver> self) override;
    void OnDriverDisBind(Ref<CardDriver> self) override;
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;
    // Returns at once, and has no use for `onKill`.
    void Trigger(int incentive, Ref<CardDriver> self, CardCallback onKill) override;

    bool IsWorkedThisTurn = false;

private:
    Routine HandleOnTurnEnd();
    Routine HandleDead(Shared<AttackData> attack, Ref<CardDriver> self);
    // The discharge, and then the loss of layers.
    Routine HandleCoroutine(int incentive, Ref<CardDriver> self);
    Routine ElectronicCoroutine(int incentive, Ref<CardDriver> self);
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_Electronic;
