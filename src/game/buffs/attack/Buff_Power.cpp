/*
 * Gives the inherited attack pass its key and registers the buff.
 */
#include "game/buffs/attack/Buff_Power.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

Buff_Power::Buff_Power() : AttackBonusBuff("Power") {}

REGISTER_BUFF(Buff_Power);

} // namespace Game::Cards::Buff
