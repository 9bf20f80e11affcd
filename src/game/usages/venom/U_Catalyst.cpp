#include "game/buffs/damage/Buff_Poisonous.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Doubles the venom of a card of either side.
class U_Catalyst final : public PlayedOnCard {
    Routine HandleExecute() override {
        const int venom = targetCardDriver->Skills().GetbuffLayer<Buff_Poisonous>();
        targetCardDriver->Skills().AddCardBuff("Venom", venom);
        Flash(targetCardDriver, CueColors::kVenom);
        co_await Seconds(1);
    }
};
REGISTER_USAGE(U_Catalyst);

} // namespace Game::Cards::Usage
