/*
 * Draws one card when the plant just placed has an attack of 0 or less.
 */
#include "game/battle/DeckManager.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// Placing a plant without attack draws a card.
class Item_TransportTruck final : public Relic {
    void OnAdd() override { Listen<GameEventMessage::OnCardDisplay>(&Item_TransportTruck::OnPlaced); }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) {
        const auto deck = DeckManager::Instance();
        // Attack is read at this moment, so a later change neither earns the draw nor takes it
        // back.
        if (!deck || !IsPlant(message->targetCard) || message->targetCard->cardData->AttackDamage() > 0) return;
        deck->DrawSingleCard();
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_TransportTruck);

} // namespace Game::ITEM::Logic
