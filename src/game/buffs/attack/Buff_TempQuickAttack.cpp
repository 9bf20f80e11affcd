#include "game/buffs/PhaseEnd.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

// For this turn, the acting order counts a friendly card that carries it among the quick ones.
class Buff_TempQuickAttack final : public CardBuff {
    void OnAdd() override { DetachAtPhaseEnd(this); }
    bool ShouldHideInfo() const override { return false; }
};
REGISTER_BUFF(Buff_TempQuickAttack);

} // namespace Game::Cards::Buff
