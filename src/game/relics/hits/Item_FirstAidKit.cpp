#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// Once a battle, a plant that is hit and left below half health is shielded.
class Item_FirstAidKit final : public Relic {
    void OnAdd() override {
        Listen<GameEventMessage::OnCardHurtResolved>(&Item_FirstAidKit::OnHitResolved);
        Listen<EventDefine_Game::OnBattleInit>([this] { triggeredThisBattle = false; });
    }

    void OnHitResolved(Shared<GameEventMessage::OnCardHurtResolved> message) {
        const CardData& data = *message->targetCard->cardData;
        if (triggeredThisBattle || !data.IsFriendlyCreature() || data.Health() * 2 >= data.MaxHealth) return;
        message->targetCard->SkillManager->AddCardBuff("Buffer", 1);
        triggeredThisBattle = true;
        TriggerEffectFeedback();
    }

    bool triggeredThisBattle = false;
};
REGISTER_RELIC(Item_FirstAidKit);

} // namespace Game::ITEM::Logic
