/*
 * Gives 2 armour for each heal that restores something to a plant, whether it restored 1 or 10. A
 * heal with a value of 0 gives nothing.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// A plant that regains health gains armour too.
class Item_Kettle final : public Relic {
    static constexpr int kDefence = 2;

    void OnAdd() override { Listen<GameEventMessage::OnCardHealed>(&Item_Kettle::OnHealed); }

    void OnHealed(Shared<GameEventMessage::OnCardHealed> message) {
        if (message->healValue <= 0 || !IsPlant(message->targetCard)) return;
        message->targetDriver->AddDefence(kDefence);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_Kettle);

} // namespace Game::ITEM::Logic
