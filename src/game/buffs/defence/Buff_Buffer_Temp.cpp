#include "game/buffs/PhaseEnd.h"
#include "game/buffs/defence/ShieldBuff.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// A shield for this turn only.
class Buff_Buffer_Temp final : public ShieldBuff {
    void OnAdd() override { DetachAtPhaseEnd(this); }
};
REGISTER_BUFF(Buff_Buffer_Temp);

} // namespace Game::Cards::Buff
