#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A plant that survives a wound from a skill gains power.
class Item_Scissor final : public Relic {
    void OnAdd() override { Listen<GameEventMessage::OnCardHurtResolved>(&Item_Scissor::OnHitResolved); }

    void OnHitResolved(Shared<GameEventMessage::OnCardHurtResolved> message) {
        if (!IsWoundedPlant(*message) || message->attackData->attackType != AttackType::Skill) return;
        message->targetCard->SkillManager->AddCardBuff("Power", 1);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Scissor);

} // namespace Game::ITEM::Logic
