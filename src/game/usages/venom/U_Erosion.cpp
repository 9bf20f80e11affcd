/*
 * Triggers the target's venom buff at once, then flashes and shakes the target.
 */
#include "game/buffs/damage/Buff_Poisonous.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Sets off an enemy's venom now.
class U_Erosion final : public PlayedOnEnemy {
    Routine HandleExecute() override {
        // A target without venom ends the play early, with no trigger, cue or wait.
        if (targetCardDriver->Skills().GetbuffLayer<Buff_Poisonous>() <= 0) co_return;
        targetCardDriver->Skills().Trigger<Buff_Poisonous>(targetCardDriver);
        Flash(targetCardDriver, CueColors::kVenom);
        Shake(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_Erosion);

} // namespace Game::Cards::Usage
