#include "game/buffs/defence/FleetingArmorBuff.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// The card loses its armour when the turn ends.
class Buff_Mirror final : public FleetingArmorBuff {};
REGISTER_BUFF(Buff_Mirror);

} // namespace Game::Cards::Buff
