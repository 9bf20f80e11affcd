#include "game/buffs/defence/FleetingArmorBuff.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// The card loses its armour when the turn ends.
class Buff_Overload final : public FleetingArmorBuff {};
REGISTER_BUFF(Buff_Overload);

} // namespace Game::Cards::Buff
