#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// The healing that a plant has no room for becomes armour.
class Item_Socks final : public Relic {
    void OnAdd() override { Listen<GameEventMessage::OnCardHealed>(&Item_Socks::OnHealed); }

    void OnHealed(Shared<GameEventMessage::OnCardHealed> message) {
        if (message->overhealValue <= 0 || !IsPlant(message->targetCard)) return;
        message->targetDriver->AddDefence(message->overhealValue);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Socks);

} // namespace Game::ITEM::Logic
