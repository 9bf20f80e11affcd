#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A placed card starts with more armour, which does not count as gaining any.
class Item_ShatteredCore final : public Relic {
    static constexpr int kDefence = 3;

    void OnAdd() override { Listen<GameEventMessage::OnCardDisplay>(&Item_ShatteredCore::OnPlaced); }

    void OnPlaced(Shared<GameEventMessage::OnCardDisplay> message) {
        CardData& data = *message->targetCard->cardData;
        if (data.IsEnemy) return;
        data.SetDefence(data.Defence() + kDefence);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_ShatteredCore);

} // namespace Game::ITEM::Logic
