#pragma once
// The base of skills that add something to every strike of their card's attack. The attack must be on the card first.

#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class OnHitSkill : public CardSkillBase {
protected:
    // Ahead of every defence on the target's hurt hook.
    static constexpr int kStrikerPriority = 100;

    void OnAdd() override;
    // At the moment of impact, before the strike's damage.
    virtual void OnHit(Ref<CardDriver> target) = 0;
    // Doubles the strike that is landing on the target.
    void DoubleStrikeOn(const Ref<CardDriver>& target);

private:
    void OnAttackTarget(Ref<CardDriver> target);
    Routine DoubleOnce(Shared<AttackData> attack, Ref<CardDriver> target);
};

// A strike that is worth making even without damage.
class StatusStrikeSkill : public OnHitSkill {
protected:
    void OnAdd() override;
};

} // namespace Game::Cards::Skill
