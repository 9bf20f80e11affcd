#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant as much armour as it has attack.
class U_GongFangJianBei final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        targetCardDriver->AddDefence(targetCardDriver->Data().AttackDamage());
        Shake(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_GongFangJianBei);

} // namespace Game::Cards::Usage
