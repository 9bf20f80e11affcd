#pragma once
// The base of skills that act on their card's death hook: after every OnCardKilled, before the card leaves its cell.

#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class OnDeathSkill : public CardSkillBase {
protected:
    void OnAdd() override;
    // The killer is none unless it is a card that still stands alive on the board.
    virtual Routine OnDead(Ref<CardDriver> killer, Ref<CardDriver> self) = 0;

private:
    Routine OnDeathHook(Shared<AttackData> attack, Ref<CardDriver> self);
};

} // namespace Game::Cards::Skill
