#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Strikes the first creature ahead, whichever side that is on.
class CS_AttackIndiscriminate final : public CS_Attack {
    Ref<CardDriver> FindTarget(const Ref<CardGrid>& source, GridDir facing, int distance) const override {
        return CardSkillUtils::FindTargetCardIgnoreForce(source, facing, distance);
    }
};
REGISTER_SKILL(CS_AttackIndiscriminate);

} // namespace Game::Cards::Skill
