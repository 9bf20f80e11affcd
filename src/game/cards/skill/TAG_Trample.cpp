/*
 * Carries the overflow of a normal attack from card to card along the attacker's facing, one
 * resolved hit at a time.
 */
#include "game/cards/skill/TAG_Trample.h"

#include "game/cards/Rules.h"
#include "game/services/sound/SoundAt.h"

namespace Game::Cards::Skill {

// The arguments are taken by value because the routine outlives the call that started it.
Routine TAG_Trample::TryPropagateOverflowDamage(Ref<CardDriver> attackerDriver, Ref<CardGrid> sourceTargetGrid,
                                                Shared<AttackData> attackData) {
    constexpr Color kFlash{0.7f, 0.7f, 0.7f, 0.7f};
    const auto board = GridManager::Instance();
    if (!board || !IsLiving(attackerDriver) || !attackData || attackData->attackType != AttackType::Normal) co_return;
    if (!attackerDriver->Skills().IsContainsSkill<TAG_Trample>()) co_return;

    // Holding the card keeps it valid across the waits below, even if its driver dies.
    const Shared<Card> attacker = attackerDriver->Card();
    const GridDir facing = CardSkillUtils::Facing(*attacker);
    const int reach = board->Length;
    Ref<CardGrid> cell = sourceTargetGrid;
    int damage = attackData->OverflowDamage;
    // If the first blow leaves 5 and the next hit reports an overflow of 3, the third card is
    // dealt 3; an overflow of 0 ends the chain. The attacker is checked again each time, as it may
    // die during a wait.
    while (damage > 0 && IsLiving(attackerDriver)) {
        // The search goes on from the cell last hit, with the full reach again.
        cell = CardSkillUtils::FindTargetGrid(*attacker, cell, facing, reach);
        if (!cell) co_return;
        const Ref<CardDriver> next = cell->GetCardDriver();
        const auto hit = next->Hurt({.Damage = damage,
                                     .OnKill = attackData->OnKill,
                                     .attacker = attackerDriver,
                                     .hurter = next,
                                     .KnockForce = CS_Attack::kKnockForce});
        PlaySoundAt("hit", next->Position(), 0.7f);
        next->CardView()->Flash(kFlash, 0.05f, 0.1f, 0.1f);
        co_await CardDriver::HurtResolved(next);
        damage = hit->OverflowDamage;
    }
}

REGISTER_SKILL(TAG_Trample);

} // namespace Game::Cards::Skill
