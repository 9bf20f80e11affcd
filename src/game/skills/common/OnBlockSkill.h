#pragma once
// The base of skills that act when their card's march is blocked. The march must be on the card first.

#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class OnBlockSkill : public CardSkillBase {
protected:
    void OnAdd() override;
    // Both cards stand on the board. The march waits for this and then ends.
    virtual Routine OnBlock(Ref<CardDriver> blocker, Ref<CardDriver> self) = 0;

private:
    Routine OnCardBlock(Ref<CardGrid> cell, Ref<CardDriver> self);
};

} // namespace Game::Cards::Skill
