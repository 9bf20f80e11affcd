#include "game/buffs/control/Buff_Freeze.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hits an enemy, and once more if it is frozen.
class U_PickAxeHit final : public PlayedOnEnemy {
    Routine HandleExecute() override {
        Strike();
        co_await Seconds(0.1f);
        if (IsOnBoard(targetCardDriver) && targetCardDriver->Skills().IsContainsSkill<Buff_Freeze>()) Strike();
        co_await Seconds(0.3f);
    }

    void Strike() const {
        PlaySoundAt("bonk", targetCardDriver->Position(), 0.5f);
        SkillHit(targetCardDriver, GetVal("Damage"));
    }
};
REGISTER_USAGE(U_PickAxeHit);

} // namespace Game::Cards::Usage
