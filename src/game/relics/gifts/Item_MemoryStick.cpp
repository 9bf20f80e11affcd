/*
 * Adds 300 money once, on being acquired. It listens to no events, so it does nothing more
 * afterwards.
 */
#include "game/relics/Relic.h"
#include "game/run/RogueManager.h"

namespace Game::ITEM::Logic {

// Comes with a purse.
class Item_MemoryStick final : public Relic {
    static constexpr int MoneyGain = 300;

    Routine OnAcquire() override {
        RogueManager::Instance()->AddMoney(MoneyGain);
        TriggerEffectFeedback();
        co_return;
    }
};
REGISTER_RELIC(Item_MemoryStick);

} // namespace Game::ITEM::Logic
