#pragma once
// Shows its young picture for "Delay" turns, and then gives way to the skill of the grown plant.

#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Grow final : public CardSkillBase {
public:
    // At once, however much of the delay is left.
    void GrowUp(const Ref<CardDriver>& self);

private:
    Routine OnCardDisplay(Ref<CardDriver> self) override;
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;

    int delayCounter_ = 0;
};

} // namespace Game::Cards::Skill
