#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike also hurts the other opponents in the target's lane.
class CS_BigShroom final : public OnHitSkill {
    void OnHit(Ref<CardDriver> target) override {
        HurtAll(InColumnOf(target->TargetGrid(), OpponentsOf(*card)), {.Damage = Data().AttackDamage()});
    }
};
REGISTER_SKILL(CS_BigShroom);

} // namespace Game::Cards::Skill
