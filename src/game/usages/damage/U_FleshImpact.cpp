#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Makes a plant ram the first enemy ahead for as much as it has armour, which it keeps.
class U_FleshImpact final : public PlayedOnCard {
    static constexpr int kReach = 5;

    bool IsTargetType(const Shared<Card>& target) override {
        return !target->IsEnemy() && target->cardData->Defence() > 0;
    }

    Routine HandleExecute() override {
        const int armor = targetCardDriver->Data().Defence();
        if (armor <= 0 || !IsOnBoard(targetCardDriver)) co_return;
        const Card& rammer = *targetCardDriver->Card();
        const auto victim = CardSkillUtils::FindTargetCard(rammer, targetCardDriver->TargetGrid(),
                                                           CardSkillUtils::Facing(rammer), kReach);
        if (victim) co_await CS_Attack::PlayAttackAnimationAndHit(targetCardDriver, victim, armor);
    }
};
REGISTER_USAGE(U_FleshImpact);

} // namespace Game::Cards::Usage
