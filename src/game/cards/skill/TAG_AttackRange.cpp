#include "game/cards/skill/TAG_AttackRange.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

std::optional<int> TAG_AttackRange::Counter() const { return Data().AttackRange(); }

bool TAG_AttackRange::ShouldHideInfo() const {
    if (const auto config = card->Config(); config && config->MustShowAttackRange) return false;
    return Data().AttackDamage() <= 0 || Data().AttackRange() <= 0 || CardSkillBase::ShouldHideInfo();
}

REGISTER_SKILL(TAG_AttackRange);

} // namespace Game::Cards::Skill
