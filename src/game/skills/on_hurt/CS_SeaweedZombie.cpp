/*
 * Rewrites the damage before it is dealt, by testing the cell the hit came from against this
 * card's own attack range.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/OnHurtSkill.h"

namespace Game::Cards::Skill {

// Takes full damage only from opponents within its own reach. Every other hit deals 1.
class CS_SeaweedZombie final : public OnHurtSkill {
    void BeforeHurt(AttackData& attack, Ref<CardDriver> self) override {
        // A hit of 0 stays 0, while a hit of 7 from out of reach becomes 1.
        if (attack.Damage > 0 && !CanSourceDamageSeaweed(attack, self->TargetGrid())) attack.Damage = 1;
    }

    bool CanSourceDamageSeaweed(const AttackData& attack, const Ref<CardGrid>& own) const {
        const auto attacker = attack.AttackerDriver();
        if (!own || (attacker && attacker->IsEnemy() == card->IsEnemy())) return false;
        Ref<CardGrid> source = attack.AttackerGrid;
        // The cell recorded in the attack comes first, and a living attacker's current cell is the
        // fallback. With neither, the hit counts as out of reach.
        if (!source && IsLiving(attacker)) source = attacker->TargetGrid();
        const auto reach = CS_Attack::GetAttackSkill(card);
        return source && reach && Contains(reach->GetAttackRangeList(own), source);
    }
};
REGISTER_SKILL(CS_SeaweedZombie);

} // namespace Game::Cards::Skill
