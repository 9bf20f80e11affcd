#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant armour once for each sun paid.
class U_IterationShield final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        Shake(targetCardDriver);
        for (int left = GetXCostValue(); left > 0 && IsOnBoard(targetCardDriver); --left) {
            targetCardDriver->AddDefence(GetVal("ShieldPerX"));
            co_await Seconds(0.1f);
        }
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_IterationShield);

} // namespace Game::Cards::Usage
