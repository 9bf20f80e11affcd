#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hurts a plant through its armour, and gives it power.
class U_ZheZhi final : public PlayedOnFriendlyCreature {
    static constexpr const char* PowerBuffName = "Power";

    Routine HandleExecute() override {
        targetCardDriver->Hurt(
            {.attackType = AttackType::Skill, .Damage = GetVal("Damage"), .IgnoreArmor = true, .attacker = driver});
        targetCardDriver->Skills().AddCardBuff(PowerBuffName, GetVal("PowerLayer"));
        Shake(targetCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_ZheZhi);

} // namespace Game::Cards::Usage
