/*
 * Strikes back from the death hook, naming itself and its cell as the source of the damage.
 * Without a killer nothing happens.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/OnDeathSkill.h"

namespace Game::Cards::Skill {

// Hurts its killer by its own attack.
class CS_PotatoMine final : public OnDeathSkill {
    void OnAdd() override {
        // Holds the attack as it was when the skill was added.
        SetVal("Damage", Data().AttackDamage());
        OnDeathSkill::OnAdd();
    }

    Routine OnDead(Ref<CardDriver> killer, Ref<CardDriver> self) override {
        if (killer)
            killer->Hurt({.Damage = Data().AttackDamage(), .attacker = self, .AttackerGrid = self->TargetGrid()});
        return nullptr;
    }
};
REGISTER_SKILL(CS_PotatoMine);

} // namespace Game::Cards::Skill
