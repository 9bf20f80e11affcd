/*
 * Adds the armour given by the card's value entry, then shakes the plant and waits a moment.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant armour.
class U_SunArmor final : public PlayedOnFriend {
    Routine HandleExecute() override {
        targetCardDriver->AddDefence(GetVal("value"));
        Shake(targetCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_SunArmor);

} // namespace Game::Cards::Usage
