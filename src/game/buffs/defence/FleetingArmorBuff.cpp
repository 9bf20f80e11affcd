/*
 * Waits for PhaseEnd, then sets the card's whole defence to 0, whatever it came from, and detaches
 * the buff.
 */
#include "game/buffs/defence/FleetingArmorBuff.h"

#include "game/buffs/PhaseEnd.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

void FleetingArmorBuff::OnAdd() {
    EventMgrCoroutine::AddListener<PhaseEnd>({this, &FleetingArmorBuff::ClearDefenceAndRemove});
}

Routine FleetingArmorBuff::ClearDefenceAndRemove() {
    if (!card) co_return;
    Data().SetDefence(0);
    Detach();
}

} // namespace Game::Cards::Buff
