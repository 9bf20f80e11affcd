#pragma once
// The standard attack: the card lunges at the first opponent ahead within its range. Every creature carries it or a
// class derived from it, and other skills shape it through its attack modes and its two signals.

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "game/battle/GridManager.h"
#include "game/cards/AttackData.h"
#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Attack : public CardSkillBase {
public:
    // The asset that a creature gets when it has no attack of its own.
    static constexpr const char* kAssetName = "Attack";
    static constexpr float kKnockForce = 0.03f;

    // None for a card without an attack.
    static Shared<CS_Attack> GetAttackSkill(const Ref<Card>& owner);
    // One lunge and one hit, with trampling; it ends when the hit is resolved. A smaller factor lunges faster.
    static Routine PlayAttackAnimationAndHit(Ref<CardDriver> driver, Ref<CardDriver> target, int damage,
                                             AttackType attackType = AttackType::Normal, CardCallback onKill = nullptr,
                                             float attackMultiplierFactor = 1, CardCallback onAttackTarget = nullptr);

    void OnAdd() override { AddAttackMode(0, 1); }
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;
    float GetWaitTime() const override { return 0.5f; }
    // The cells that it would reach from there.
    virtual std::vector<Ref<CardGrid>> GetAttackRangeList(const Ref<CardGrid>& sourceGrid) const;

    // One strike of this skill, with its signals.
    Routine Attack(Ref<CardDriver> target, Ref<CardDriver> self, int damage);
    // Changes how many strikes of each volley go down the lane `offset` columns from the card's own.
    void AddAttackMode(int offset, int addValue) { attackModes_[offset] += addValue; }

    // With the target, at the moment of impact and before the damage.
    Signal<Ref<CardDriver>> OnAttackTarget;
    // With the victim, before its death hooks.
    Signal<Ref<CardDriver>> OnKillAction;

protected:
    // Whom one strike from that cell hits, or none.
    virtual Ref<CardDriver> FindTarget(const Ref<CardGrid>& source, GridManager::GridDir facing, int distance) const;

private:
    OrderedMap<int, int> attackModes_;
};

} // namespace Game::Cards::Skill

using Game::Cards::Skill::CS_Attack;
