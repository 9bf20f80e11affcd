#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Teaches a plant to burn its own blood.
class U_BloodFactor final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardSkill("BurnBlood", /*isMergeable=*/false);
        co_return;
    }
};
REGISTER_USAGE(U_BloodFactor);

} // namespace Game::Cards::Usage
