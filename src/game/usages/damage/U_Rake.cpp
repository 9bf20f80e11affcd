#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hits an enemy, harder with each play in this battle.
class U_Rake final : public PlayedOnEnemy {
    Routine HandleExecute() override {
        PlaySoundAt("bonk", targetCardDriver->Position(), 0.5f);
        SkillHit(targetCardDriver, GetVal("Damage"));
        SetVal("Damage", GetVal("Damage") + 1);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_Rake);

} // namespace Game::Cards::Usage
