/*
 * Adds its layers to the attack as the base class does, then subscribes to detach at the phase
 * end.
 */
#include "game/buffs/attack/Buff_TempPower.h"

#include "game/buffs/PhaseEnd.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

void Buff_TempPower::OnAdd() {
    // The base call adds the attack pass; without it the layers would change nothing.
    AttackBonusBuff::OnAdd();
    DetachAtPhaseEnd(this);
}

REGISTER_BUFF(Buff_TempPower);

} // namespace Game::Cards::Buff
