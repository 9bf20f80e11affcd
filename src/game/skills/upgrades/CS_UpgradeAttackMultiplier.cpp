/*
 * Works like CS_UpgradeAttack, but on the attack multiplier: a keyed bonus goes in when the skill
 * is added and comes out when it is removed.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Gives its card more volleys.
class CS_UpgradeAttackMultiplier final : public CardSkillBase {
    static constexpr const char* kPassKey = "upgrade_multiplier";

    void OnAdd() override { AddBonus(Data().AttackMultiplierCalculator(), kPassKey, GetVal("value")); }
    void OnRemove() override { Data().AttackMultiplierCalculator().RemovePass(kPassKey); }
};
REGISTER_SKILL(CS_UpgradeAttackMultiplier);

} // namespace Game::Cards::Skill
