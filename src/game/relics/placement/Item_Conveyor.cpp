#include "game/battle/DeckManager.h"
#include "game/relics/Relic.h"
#include "game/run/GameBattleState.h"

namespace Game::ITEM::Logic {

// Placing a plant in a battle's first turn draws a card.
class Item_Conveyor final : public Relic {
    void OnAdd() override { Listen<GameEventMessage::OnCardDisplay>(&Item_Conveyor::OnPlaced); }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) {
        const auto deck = DeckManager::Instance();
        if (!deck || !IsPlant(message->targetCard) || GameBattleState::CurrentBattleTurnCount != 0) return;
        TriggerEffectFeedback();
        deck->StartRoutine(deck->DrawCards(1));
    }
};
REGISTER_RELIC(Item_Conveyor);

} // namespace Game::ITEM::Logic
