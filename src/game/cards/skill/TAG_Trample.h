#pragma once
// The spare damage of a killing blow goes on to the next opponent in the lane, however far away.

#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_Trample final : public CardSkillBase {
public:
    // For a resolved hit on the card that stood on `sourceTargetGrid`. Does nothing unless the attacker tramples.
    static Routine TryPropagateOverflowDamage(Ref<CardDriver> attackerDriver, Ref<CardGrid> sourceTargetGrid,
                                              Shared<AttackData> attackData);
};

} // namespace Game::Cards::Skill

using Game::Cards::Skill::TAG_Trample;
