#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// Placing a plant gives a random friendly card, perhaps that plant, power for this turn.
class Item_Baguette final : public Relic {
    static constexpr int PowerLayerGain = 1;

    void OnAdd() override { Listen<GameEventMessage::OnCardDisplay>(&Item_Baguette::OnPlaced); }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) {
        const auto friends = FriendsOnBoard();
        if (!IsPlant(message->targetCard) || friends.empty()) return;
        Random().Pick(friends)->Skills().AddCardBuff("TempPower", PowerLayerGain);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Baguette);

} // namespace Game::ITEM::Logic
