/*
 * Runs once the damage is settled and adds a buff whose size does not depend on how deep the wound
 * is.
 */
#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Gains Power from every wound.
class CS_EvilShooter final : public CardSkillBase {
    Routine OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver>) override {
        // A hit that ends with no damage gives nothing.
        if (attack->FinalDamage > 0) Skills().AddCardBuff("Power", GetVal("value"));
        return nullptr;
    }
};
REGISTER_SKILL(CS_EvilShooter);

} // namespace Game::Cards::Skill
