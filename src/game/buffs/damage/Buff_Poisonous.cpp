/*
 * Deals its damage in Trigger, which Execute calls with an incentive of 1.
 */
#include "game/buffs/damage/Buff_Poisonous.h"

#include "game/cards/Rules.h"
#include "game/run/GameGloabalState.h"

namespace Game::Cards::Buff {

Routine Buff_Poisonous::Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) {
    Trigger(1, self, nullptr);
    co_await Seconds(0.6f);
}

void Buff_Poisonous::Trigger(int incentive, Ref<CardDriver> self, CardCallback onKill) {
    if (!self) return;
    // The damage is worked out before the layer goes: 3 layers at an incentive of 2 deal 6.
    self->Hurt({.attackType = AttackType::Poisonous, .Damage = incentive * Layer(), .OnKill = std::move(onKill)});
    if (!GameGloabalState::FriendlyVenomLayerPersist) RemoveLayer();
}

REGISTER_BUFF(Buff_Poisonous);

} // namespace Game::Cards::Buff
