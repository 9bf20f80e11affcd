#pragma once
// The base of skills that answer every hit on their card, after hard skin and thorns and before armour is taken.

#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class OnHurtSkill : public CardSkillBase {
protected:
    void OnAdd() override;
    virtual void BeforeHurt(AttackData& attack, Ref<CardDriver> self) = 0;

private:
    Routine OnHurt(Shared<AttackData> attack, Ref<CardDriver> self);
};

} // namespace Game::Cards::Skill
