/*
 * Playing the card adds armour and then venom to the chosen creature, each amount read from the
 * card's own values, and ends with a shake, a rustle and a short wait.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a creature of either side armour and venom.
class U_MetalPoison final : public PlayedOnCard {
    bool IsTargetType(const Shared<Card>& target) override { return target->cardData->IsCreature(); }

    Routine HandleExecute() override {
        targetCardDriver->AddDefence(GetVal("armorValue"));
        targetCardDriver->Skills().AddCardBuff("Venom", GetVal("venomValue"));
        Shake(targetCardDriver);
        PlayRustle(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_MetalPoison);

} // namespace Game::Cards::Usage
