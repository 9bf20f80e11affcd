/*
 * Adds the VenomAttack skill, not mergeable, to the targeted plant, then shakes it, plays a rustle
 * and waits a quarter of a second before the card is done.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Makes a plant's strikes venomous.
class U_PoisonCoat final : public PlayedOnFriendlyCreature {
    static constexpr const char* PoisonAttackSkillName = "VenomAttack";

    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardSkill(PoisonAttackSkillName, /*isMergeable=*/false);
        Shake(targetCardDriver);
        PlayRustle(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_PoisonCoat);

} // namespace Game::Cards::Usage
