#include "game/effects/card_effects/Bursts.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hits a card of either side, harder with each play in this battle up to a limit.
class U_SunSlash final : public PlayedOnCard {
    Routine HandleExecute() override {
        SpawnSunSlash(targetCardDriver->Position());
        PlaySoundAt("bonk", targetCardDriver->Position());
        const int damage = GetVal("Damage");
        if (damage < GetVal("UpLimit")) SetVal("Damage", damage + 1);
        SkillHit(targetCardDriver, damage);
        co_await Seconds(0.4f);
    }
};
REGISTER_USAGE(U_SunSlash);

} // namespace Game::Cards::Usage
