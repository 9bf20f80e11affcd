#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Trades half of a plant's attack for one more volley.
class U_WeiLiChaiFen final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        CardData& data = targetCardDriver->Data();
        targetCardDriver->Skills().AddCardBuff("Power", -(data.AttackDamage() / 2));
        ++data.ActualAttackMultiplier;
        Flash(targetCardDriver);
        Shake(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_WeiLiChaiFen);

} // namespace Game::Cards::Usage
