#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Lets a plant act before the enemies this turn.
class U_Refresh final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("TempQuickAttack", 1);
        Flash(targetCardDriver);
        co_await Seconds(0.15f);
    }
};
REGISTER_USAGE(U_Refresh);

} // namespace Game::Cards::Usage
