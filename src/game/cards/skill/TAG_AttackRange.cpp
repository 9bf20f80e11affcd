#include "game/cards/skill/TAG_AttackRange.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

std::optional<int> TAG_AttackRange::Counter() const { return Data().AttackRange(); }

bool TAG_AttackRange::ShouldHideInfo() const {
    // The card's own definition is looked up only when it could overrule: that is rare, and the face asks often.
    if (Data().AttackDamage() > 0 && Data().AttackRange() > 0 && !CardSkillBase::ShouldHideInfo()) return false;
    const auto config = card->Config();
    return !(config && config->MustShowAttackRange);
}

REGISTER_SKILL(TAG_AttackRange);

} // namespace Game::Cards::Skill
