/*
 * Lets a friendly card answer a normal attack that hurt it with a strike of its own, played as a
 * coroutine on its driver.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A friendly card wounded by an attack may strike back.
class Item_SmallRoundShield final : public Relic {
    static constexpr float TriggerChance = 0.25f;

    void OnAdd() override { Listen<GameEventMessage::OnCardHurtResolved>(&Item_SmallRoundShield::OnHitResolved); }

    void OnHitResolved(Shared<GameEventMessage::OnCardHurtResolved> message) {
        const AttackData& hit = *message->attackData;
        const auto victim = message->targetDriver;
        const auto attacker = hit.AttackerDriver();
        if (hit.attackType != AttackType::Normal || hit.FinalDamage <= 0) return;
        if (!victim || victim->IsEnemy() || !IsLiving(attacker)) return;
        // The answer is worth the victim's own attack, not the damage taken: with attack 3, a
        // wound of 5 is answered by 3. A card without attack never reaches the roll.
        const int damage = victim->Data().AttackDamage();
        if (damage <= 0 || !Chance(TriggerChance)) return;
        TriggerEffectFeedback();
        if (IsLiving(victim))
            victim->StartDriverCoroutine(CS_Attack::PlayAttackAnimationAndHit(victim, attacker, damage));
    }
};
REGISTER_RELIC(Item_SmallRoundShield);

} // namespace Game::ITEM::Logic
