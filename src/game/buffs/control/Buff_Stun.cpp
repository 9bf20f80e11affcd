/*
 * Gives the base its caption and colour; the skipping itself is inherited.
 */
#include "game/buffs/control/Buff_Stun.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

Buff_Stun::Buff_Stun() : TurnSkippingBuff("眩晕", Color::Hex(0xf0d46c)) {}

REGISTER_BUFF(Buff_Stun);

} // namespace Game::Cards::Buff
