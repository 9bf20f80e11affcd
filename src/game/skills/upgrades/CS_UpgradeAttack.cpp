/*
 * Registers the skill's value as a keyed bonus on the attack calculator when added, and takes it
 * off by the same key when removed.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Raises its card's attack.
class CS_UpgradeAttack final : public CardSkillBase {
    static constexpr const char* kPassKey = "upgrade_attack";

    void OnAdd() override { AddBonus(Data().AttackDamageCalculator(), kPassKey, GetVal("value")); }
    void OnRemove() override { Data().AttackDamageCalculator().RemovePass(kPassKey); }
};
REGISTER_SKILL(CS_UpgradeAttack);

} // namespace Game::Cards::Skill
