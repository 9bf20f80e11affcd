/*
 * Runs before the hit is dealt and puts Venom on the attacker, whatever the attack's type or
 * damage.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/OnHurtSkill.h"

namespace Game::Cards::Skill {

// Poisons every creature that hits it.
class CS_PoisonousNail final : public OnHurtSkill {
    void BeforeHurt(AttackData& attack, Ref<CardDriver>) override {
        const auto attacker = attack.AttackerDriver();
        // Null is tested first, since a hit may have no attacker.
        if (attacker && attacker->Data().IsCreature()) attacker->Skills().AddCardBuff("Venom", GetVal("value"));
    }
};
REGISTER_SKILL(CS_PoisonousNail);

} // namespace Game::Cards::Skill
