/*
 * Gives a wounded plant one layer of thorns per resolved hit, with feedback only when a layer was
 * given.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A plant that survives a wound grows thorns.
class Item_ShatteredGlass final : public Relic {
    static constexpr int ThornLayerGain = 1;

    void OnAdd() override { Listen<GameEventMessage::OnCardHurtResolved>(&Item_ShatteredGlass::OnHitResolved); }

    void OnHitResolved(Shared<GameEventMessage::OnCardHurtResolved> message) {
        if (!IsWoundedPlant(*message)) return;
        // The gain does not grow with the damage: a wound of 1 earns as much as one of 10.
        message->targetCard->SkillManager->AddCardBuff("Thron", ThornLayerGain);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_ShatteredGlass);

} // namespace Game::ITEM::Logic
