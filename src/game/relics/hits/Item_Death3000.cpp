#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// An enemy that survives a skill card's heavy hit is poisoned, charged and chilled.
class Item_Death3000 final : public Relic {
    static constexpr int DamageThreshold = 4;

    void OnAdd() override { Listen<GameEventMessage::OnCardHurtResolved>(&Item_Death3000::OnHitResolved); }

    void OnHitResolved(Shared<GameEventMessage::OnCardHurtResolved> message) {
        const AttackData& hit = *message->attackData;
        const auto& target = message->targetDriver;
        if (!IsSkillCardHit(hit) || hit.FinalDamage < DamageThreshold) return;
        if (!IsLivingEnemy(target) || target->Data().Health() <= 0) return;
        for (const char* buff : {"Venom", "Electricity", "Ice"}) target->Skills().AddCardBuff(buff, 1);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Death3000);

} // namespace Game::ITEM::Logic
