/*
 * Listens for cards that freeze and gives the frozen enemy four layers of venom at once.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// An enemy that freezes is poisoned.
class Item_ToxicIce final : public Relic {
    static constexpr int VenomLayer = 4;

    void OnAdd() override { Listen<GameEventMessage::OnCardFreeze>(&Item_ToxicIce::OnFreeze); }

    void OnFreeze(Shared<GameEventMessage::OnCardFreeze> message) {
        // Friendly cards can freeze too, and they must not be poisoned.
        if (!IsLivingEnemy(message->targetCardDriver)) return;
        message->targetCardDriver->Skills().AddCardBuff("Venom", VenomLayer);
        TriggerEffectFeedback();
    }
};
REGISTER_RELIC(Item_ToxicIce);

} // namespace Game::ITEM::Logic
