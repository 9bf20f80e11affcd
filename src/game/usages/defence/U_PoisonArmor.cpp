#include "game/buffs/damage/Buff_Poisonous.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant as much armour as it has venom.
class U_PoisonArmor final : public PlayedOnFriend {
    Routine HandleExecute() override {
        targetCardDriver->AddDefence(targetCardDriver->Skills().GetbuffLayer<Buff_Poisonous>());
        Shake(targetCardDriver);
        PlayRustle(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_PoisonArmor);

} // namespace Game::Cards::Usage
