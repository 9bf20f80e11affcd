/*
 * Answers a resolved electric hit by giving the enemy that survived it a new layer of electricity,
 * half of the time.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// An enemy wounded by electricity may be charged again.
class Item_PowerBank final : public Relic {
    static constexpr float TriggerChance = 0.5f;

    void OnAdd() override { Listen<GameEventMessage::OnCardHurtResolved>(&Item_PowerBank::OnHitResolved); }

    void OnHitResolved(Shared<GameEventMessage::OnCardHurtResolved> message) {
        const AttackData& hit = *message->attackData;
        // A hit whose final damage came to 0 is no wound, so no chance is rolled for it.
        if (hit.attackType != AttackType::Electronic || hit.FinalDamage <= 0) return;
        if (!IsLivingEnemy(message->targetDriver) || !Chance(TriggerChance)) return;
        message->targetDriver->Skills().AddCardBuff("Electricity", 1);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_PowerBank);

} // namespace Game::ITEM::Logic
