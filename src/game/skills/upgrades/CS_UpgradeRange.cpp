/*
 * Registers two bonuses, one on the range calculator and one on the attack calculator, and removes
 * both together.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Raises its card's range and attack.
class CS_UpgradeRange final : public CardSkillBase {
    static constexpr const char* kRangeKey = "upgrade_range";
    // Differs from the key of CS_UpgradeAttack, which uses the same calculator, so removing one
    // skill's bonus leaves the other's in place.
    static constexpr const char* kDamageKey = "upgrade_range_damage";

    void OnAdd() override {
        AddBonus(Data().AttackRangeCalculator(), kRangeKey, GetVal("range"));
        AddBonus(Data().AttackDamageCalculator(), kDamageKey, GetVal("attack"));
    }

    void OnRemove() override {
        Data().AttackRangeCalculator().RemovePass(kRangeKey);
        Data().AttackDamageCalculator().RemovePass(kDamageKey);
    }
};
REGISTER_SKILL(CS_UpgradeRange);

} // namespace Game::Cards::Skill
