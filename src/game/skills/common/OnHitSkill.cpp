/*
 * Listens for the impacts of CS_Attack and passes each target to the derived skill's OnHit.
 * DoubleStrikeOn works through a listener on the target's OnHurt that removes itself when it first
 * runs.
 */
#include "game/skills/common/OnHitSkill.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

void OnHitSkill::OnAdd() {
    if (const auto attack = Skills().TryGetSkill<CS_Attack>())
        attack->OnAttackTarget.Add({this, &OnHitSkill::OnAttackTarget});
}

void OnHitSkill::OnAttackTarget(Ref<CardDriver> target) {
    // An earlier skill's splash may have set off deaths that took either card away.
    if (target && Driver()) OnHit(target);
}

void OnHitSkill::DoubleStrikeOn(const Ref<CardDriver>& target) {
    target->Card()->OnHurt.AddListener({this, &OnHitSkill::DoubleOnce}, kStrikerPriority);
}

Routine OnHitSkill::DoubleOnce(Shared<AttackData> attack, Ref<CardDriver> target) {
    // Removed before the attacker is compared, so it is spent on the first hurt, whoever dealt it.
    // Damage of 3 from this card becomes 6.
    target->Card()->OnHurt.RemoveListener({this, &OnHitSkill::DoubleOnce});
    if (Driver() && attack->AttackerDriver() == Driver()) attack->Damage *= 2;
    co_return;
}

void StatusStrikeSkill::OnAdd() {
    Data().MustAttackEven0Damage = true;
    OnHitSkill::OnAdd();
}

} // namespace Game::Cards::Skill
