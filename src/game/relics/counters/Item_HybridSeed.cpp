/*
 * Counts only merges made in battle that yield a friendly creature. The third takes the counter
 * from 2 to 3, which sets it back to 0 and adds one sun.
 */
#include "game/relics/counters/CountingRelic.h"

namespace Game::ITEM::Logic {

// Every few merges in battle give a sun.
class Item_HybridSeed final : public CountingRelic {
    static constexpr int MergeCountRequired = 3;

    void OnAdd() override { Listen<GameEventMessage::OnCardMerged>(&Item_HybridSeed::OnMerged); }

    void OnMerged(Shared<GameEventMessage::OnCardMerged> message) {
        if (message->isInBattle && IsPlant(message->mergedCard)) CountTowardsSun(MergeCountRequired);
    }
};
REGISTER_RELIC(Item_HybridSeed);

} // namespace Game::ITEM::Logic
