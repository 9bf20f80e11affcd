/*
 * Adds the BloodDrink skill as mergeable and ends at once, without a pause; enemies and cards that
 * already hold CS_BloodDrink are refused as targets.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Teaches a plant to drink blood.
class U_BloodDrink final : public PlayedOnCard {
    bool IsTargetType(const Shared<Card>& target) override {
        return !target->IsEnemy() && !target->SkillManager->IsContainsSkill("CS_BloodDrink");
    }

    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardSkill("BloodDrink", /*isMergeable=*/true);
        co_return;
    }
};
REGISTER_USAGE(U_BloodDrink);

} // namespace Game::Cards::Usage
