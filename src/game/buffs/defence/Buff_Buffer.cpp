#include "game/buffs/defence/ShieldBuff.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// A shield that lasts until it is used up.
class Buff_Buffer final : public ShieldBuff {};
REGISTER_BUFF(Buff_Buffer);

} // namespace Game::Cards::Buff
