/*
 * Adds a fixed 4 to a friendly card's range, so 2 becomes 6, and then plays the cues. Repeated
 * plays add up.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Lets a plant reach much further.
class U_SniperRifle final : public PlayedOnFriend {
    static constexpr int RangeBonus = 4;

    Routine HandleExecute() override {
        targetCardDriver->Data().ActualAttackRange += RangeBonus;
        Flash(targetCardDriver);
        Shake(targetCardDriver);
        PlayRustle(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_SniperRifle);

} // namespace Game::Cards::Usage
